#pragma once

// The one result of an advert request. Only Success and Fail are produced;
// the other values keep the numbering callers store.
enum class AdResults { Success = 0, Timeout = 1, Aborted = 2, Fail = 3 };
