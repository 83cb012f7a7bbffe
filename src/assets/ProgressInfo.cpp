/*
 * Clears the done flag when the file index changes, and reports a pass with no files as complete.
 */
#include "assets/ProgressInfo.h"

#include <algorithm>

void ProgressInfo::set_curIndex(int value) {
    if (value != _curIndex) _curIndexDone = false;
    _curIndex = value;
}

float ProgressInfo::progress() const {
    if (totalCount < 1) return 1;
    return std::max(curProgress, 0.03f);
}

void ProgressInfo::Reset() {
    start = false;
    sucess = false;
    fail = false;
    totalCount = 0;
    curProgress = 0;
    set_curIndex(0);
}
