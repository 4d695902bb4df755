"""What the page shows, computed from the autoplay rows of every seed."""


def quantile(values, q):
    """Linear interpolation between the closest ranks (values not empty)."""
    v = sorted(values)
    pos = (len(v) - 1) * q
    lo = int(pos)
    hi = min(lo + 1, len(v) - 1)
    return v[lo] + (v[hi] - v[lo]) * (pos - lo)


def band(per_seed):
    """{level: [values]} -> [(level, p10, median, p90, seeds)]."""
    return [(lvl, quantile(v, 0.1), quantile(v, 0.5), quantile(v, 0.9), len(v))
            for lvl, v in sorted(per_seed.items()) if v]


def longest_losing_streak(rows):
    longest = run = 0
    for r in rows:
        run = run + 1 if r["result"] != "win" else 0
        longest = max(longest, run)
    return longest


class Side:
    """One content folder's runs: per level (as LEVEL n shows it) across seeds."""

    def __init__(self, label, played, seconds):
        self.label = label
        self.seconds = seconds
        self.seeds = len(played)
        win, coins, gems, scrap, spinner = {}, {}, {}, {}, {}
        self.boss_levels = set()
        self.streaks = []
        self.reached = []
        self.win_rates = []
        for rows in played.values():
            by_level = {}
            for r in rows:
                by_level.setdefault(int(r["level"]), []).append(r)
                if r["tier"] == "boss":
                    self.boss_levels.add(int(r["level"]))
            for lvl, fights in by_level.items():
                won = sum(1 for f in fights if f["result"] == "win")
                win.setdefault(lvl, []).append(won / len(fights))
                coins.setdefault(lvl, []).append(sum(float(f["coins_earned"]) for f in fights))
                gems.setdefault(lvl, []).append(sum(float(f["gems_earned"]) for f in fights))
                scrap.setdefault(lvl, []).append(sum(float(f["scrap_earned"]) for f in fights))
                tops = [int(f["board_levels"].split()[0]) for f in fights if f["board_levels"].strip()]
                spinner.setdefault(lvl, []).append(max(tops) if tops else 0)
            self.streaks.append(longest_losing_streak(rows))
            self.reached.append(max(by_level) if by_level else 0)
            self.win_rates.append(sum(1 for r in rows if r["result"] == "win") / max(1, len(rows)))
        self.win = band(win)
        self.coins = band(coins)
        self.gems = band(gems)
        self.scrap = band(scrap)
        self.spinner = band(spinner)
