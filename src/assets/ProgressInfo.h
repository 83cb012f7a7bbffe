#pragma once

// Progress of one download pass, shared by the pass and whoever shows it.
class ProgressInfo final {
public:
    int totalCount = 0;
    int startIndex = 0;  // files of the group already present when the pass began
    float curProgress = 0;
    bool start = false;
    bool sucess = false;
    bool fail = false;

    int curIndex() const { return _curIndex; }
    // A new index starts a new file: it is not stored yet.
    void set_curIndex(int value);
    bool curIndexDone() const { return _curIndexDone; }
    void set_curIndexDone(bool value) { _curIndexDone = value; }

    // Follows the current file; never below 3% so the bar always shows something.
    float progress() const;
    void Reset();

private:
    int _curIndex = 0;
    bool _curIndexDone = false;
};
