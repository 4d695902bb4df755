"""The balance page: one HTML file with inline SVG charts, nothing fetched."""
import html
import math

import stats

COLOURS = ["#2563eb", "#ea580c"]
W, H = 660, 300
LEFT, RIGHT, TOP, BOTTOM = 60, 20, 48, 40


def esc(text):
    return html.escape(str(text), quote=True)


def fmt(v):
    if abs(v) >= 1000:
        return f"{v / 1000:.3g}K" if abs(v) < 1e6 else f"{v / 1e6:.3g}M"
    return f"{v:.3g}"


class Axes:
    def __init__(self, x_max, y_min, y_max, log=False, whole=False):
        self.x_max = max(2, x_max)
        self.log = log
        if whole:  # counts and levels: five steps of a whole number each
            y_max = y_min + 5 * max(1, math.ceil((y_max - y_min) / 5))
        if log:
            y_min, y_max = math.log10(max(1.0, y_min)), math.log10(max(10.0, y_max))
        self.y_min, self.y_max = y_min, (y_max if y_max > y_min else y_min + 1)

    def x(self, level):
        return LEFT + (level - 1) / (self.x_max - 1) * (W - LEFT - RIGHT)

    def y(self, value):
        v = math.log10(max(1.0, value)) if self.log else value
        return H - BOTTOM - (v - self.y_min) / (self.y_max - self.y_min) * (H - TOP - BOTTOM)

    def frame(self, title, bosses, y_label):
        out = [f'<text x="{LEFT}" y="20" class="title">{esc(title)}</text>']
        for b in sorted(bosses):
            if b <= self.x_max:
                out.append(f'<line x1="{self.x(b):.1f}" x2="{self.x(b):.1f}" y1="{TOP}" y2="{H - BOTTOM}" '
                           f'class="boss"><title>boss level {b}</title></line>')
        for i in range(6):
            v = self.y_min + (self.y_max - self.y_min) * i / 5
            label = fmt(10 ** v) if self.log else fmt(v)
            y = H - BOTTOM - i / 5 * (H - TOP - BOTTOM)
            out.append(f'<line x1="{LEFT}" x2="{W - RIGHT}" y1="{y:.1f}" y2="{y:.1f}" class="grid"/>'
                       f'<text x="{LEFT - 6}" y="{y + 4:.1f}" class="tick" text-anchor="end">{label}</text>')
        step = max(1, round(self.x_max / 10))
        for lvl in range(1, self.x_max + 1, step):
            out.append(f'<text x="{self.x(lvl):.1f}" y="{H - BOTTOM + 16}" class="tick" '
                       f'text-anchor="middle">{lvl}</text>')
        out.append(f'<text x="{W / 2}" y="{H - 6}" class="tick" text-anchor="middle">level</text>'
                   f'<text x="14" y="{H / 2}" class="tick" transform="rotate(-90 14 {H / 2})" '
                   f'text-anchor="middle">{esc(y_label)}</text>')
        return out


def series(axes, points, colour, label):
    """A median line over its 10 to 90 % band."""
    if not points:
        return []
    upper = " ".join(f"{axes.x(p[0]):.1f},{axes.y(p[3]):.1f}" for p in points)
    lower = " ".join(f"{axes.x(p[0]):.1f},{axes.y(p[1]):.1f}" for p in reversed(points))
    median = " ".join(f"{axes.x(p[0]):.1f},{axes.y(p[2]):.1f}" for p in points)
    return [f'<polygon points="{upper} {lower}" fill="{colour}" fill-opacity="0.18" stroke="none"/>',
            f'<polyline points="{median}" fill="none" stroke="{colour}" stroke-width="2">'
            f'<title>{esc(label)}: median</title></polyline>']


def legend(sides):
    out = []
    for i, side in enumerate(sides):
        x = LEFT + 250 * i
        out.append(f'<rect x="{x}" y="27" width="14" height="10" fill="{COLOURS[i]}"/>'
                   f'<text x="{x + 18}" y="36" class="tick">{esc(side.label)}</text>')
    return out


def line_chart(sides, attr, title, y_label, log=False, y_range=None, whole=False):
    bands = [getattr(s, attr) for s in sides]
    values = [v for b in bands for p in b for v in (p[1], p[3])] or [0, 1]
    x_max = max([p[0] for b in bands for p in b] or [2])
    lo, hi = y_range if y_range else (min(0, min(values)), max(values))
    axes = Axes(x_max, lo, hi, log, whole)
    bosses = set().union(*(s.boss_levels for s in sides))
    body = axes.frame(title, bosses, y_label) + legend(sides)
    for i, (side, b) in enumerate(zip(sides, bands)):
        body += series(axes, b, COLOURS[i], side.label)
    return svg(body)


def streak_chart(sides):
    longest = max([max(s.streaks) for s in sides if s.streaks] or [1])
    counts = [[s.streaks.count(k) for k in range(longest + 1)] for s in sides]
    peak = 5 * max(1, math.ceil(max([c for row in counts for c in row] or [1]) / 5))
    slot = (W - LEFT - RIGHT) / (longest + 1)
    bar = slot * 0.8 / len(sides)
    body = [f'<text x="{LEFT}" y="20" class="title">Longest losing streak (seeds per streak length)</text>']
    body += legend(sides)
    for i in range(6):
        y = H - BOTTOM - i / 5 * (H - TOP - BOTTOM)
        body.append(f'<line x1="{LEFT}" x2="{W - RIGHT}" y1="{y:.1f}" y2="{y:.1f}" class="grid"/>'
                    f'<text x="{LEFT - 6}" y="{y + 4:.1f}" class="tick" text-anchor="end">{fmt(peak * i / 5)}</text>')
    for k in range(longest + 1):
        x0 = LEFT + k * slot + slot * 0.1
        body.append(f'<text x="{x0 + slot * 0.4:.1f}" y="{H - BOTTOM + 16}" class="tick" '
                    f'text-anchor="middle">{k}</text>')
        for i, row in enumerate(counts):
            h = row[k] / peak * (H - TOP - BOTTOM)
            body.append(f'<rect x="{x0 + i * bar:.1f}" y="{H - BOTTOM - h:.1f}" width="{bar:.1f}" height="{h:.1f}" '
                        f'fill="{COLOURS[i]}"><title>{esc(sides[i].label)}: {row[k]} seeds, streak {k}</title></rect>')
    body.append(f'<text x="{W / 2}" y="{H - 6}" class="tick" text-anchor="middle">fights lost in a row</text>')
    return svg(body)


def svg(body):
    return f'<svg width="{W}" height="{H}" viewBox="0 0 {W} {H}">' + \
        "".join(body) + "</svg>"


def spread(values, digits=1, scale=1.0):
    if not values:
        return "-"
    q = [stats.quantile(values, p) * scale for p in (0.1, 0.5, 0.9)]
    return f"{q[1]:.{digits}f} ({q[0]:.{digits}f} to {q[2]:.{digits}f})"


def summary(sides, levels):
    head = "".join(f"<th>{esc(s.label)}</th>" for s in sides)
    rows = [("seeds", [str(s.seeds) for s in sides]),
            ("fights a seed", [str(levels)] * len(sides)),
            ("win rate, % (median, 10 to 90 %)", [spread(s.win_rates, 1, 100) for s in sides]),
            ("highest level reached", [spread(s.reached, 0) for s in sides]),
            ("longest losing streak", [spread(s.streaks, 0) for s in sides]),
            ("wall time, s", [f"{s.seconds:.1f}" for s in sides])]
    body = "".join(f"<tr><td>{esc(k)}</td>" + "".join(f"<td>{esc(v)}</td>" for v in vals) + "</tr>"
                   for k, vals in rows)
    return f"<table><tr><th></th>{head}</tr>{body}</table>"


def boss_table(sides):
    bosses = sorted(set().union(*(s.boss_levels for s in sides)))[:20]
    if not bosses:
        return ""
    by_side = [{p[0]: p for p in s.win} for s in sides]
    head = "".join(f"<th>{esc(s.label)}</th>" for s in sides)

    def cell(table, lvl):
        p = table.get(lvl)
        return "-" if not p else f"{p[2] * 100:.0f} % ({p[4]} seeds)"
    body = "".join(f"<tr><td>{lvl}</td>" + "".join(f"<td>{cell(t, lvl)}</td>" for t in by_side) + "</tr>"
                   for lvl in bosses)
    return (f"<h2>Boss levels: median win rate</h2><table><tr><th>level</th>{head}</tr>{body}</table>")


STYLE = """body{font-family:sans-serif;margin:24px;color:#111827;background:#f9fafb}
h1{font-size:22px}h2{font-size:17px;margin-top:28px}
.charts{display:grid;grid-template-columns:repeat(2,680px);gap:12px}
svg{background:#fff;border:1px solid #e5e7eb}
.title{font-size:14px;font-weight:bold}.tick{font-size:11px;fill:#374151}
.grid{stroke:#e5e7eb}.boss{stroke:#dc2626;stroke-opacity:.35;stroke-dasharray:3 3}
table{border-collapse:collapse;background:#fff}td,th{border:1px solid #e5e7eb;padding:4px 10px;font-size:13px}
p.note{font-size:13px;color:#4b5563;max-width:1360px}"""


def write(path, sides, seeds, levels, mode):
    charts = [
        line_chart(sides, "win", "Win rate per level (median, band 10 to 90 % of seeds)", "win rate",
                   y_range=(0, 1)),
        streak_chart(sides),
        line_chart(sides, "coins", "Coins earned per level", "coins (log)", log=True),
        line_chart(sides, "gems", "Gems earned per level", "gems"),
        line_chart(sides, "scrap", "Scrap earned per level", "scrap"),
        line_chart(sides, "spinner", "Highest spinner on the board per level", "spinner level", whole=True),
    ]
    note = (f"Mode {esc(mode)}; seeds {seeds[0]} to {seeds[-1]} ({len(seeds)}), {levels} autoplayed fights each. "
            "A level's win rate for one seed is its wins over its fights (a lost level is fought again). "
            "Dashed red lines mark boss levels. Later levels are reached by fewer seeds: hover a line for its "
            "series; the boss table gives each level's seed count.")
    doc = (f"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Balance lab</title><style>{STYLE}</style>"
           f"</head><body><h1>Balance lab</h1><p class=\"note\">{note}</p>{summary(sides, levels)}"
           f"<div class=\"charts\">{''.join(charts)}</div>{boss_table(sides)}</body></html>\n")
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(doc)
    import os
    os.replace(tmp, path)
