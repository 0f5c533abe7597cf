#pragma once

#include "Prelude.h"
#include "engine/ui/Widget.h"

namespace tarno {

class JuQingConfig;

/// The comments that fly across the screen, round after round, while a line of dialogue is on show.
class DanMu : public Node {
public:
    static DanMu* createDanMu(const std::vector<int>& commentIds) { return createRef<DanMu>(commentIds); }
    explicit DanMu(const std::vector<int>& commentIds);
    bool init() override;
    /// Ends the comments.
    void showNext() { removeFromParent(); }

private:
    /// Starts a round.
    void timeUpdate();
    /// The right edge of the screen, in a lane that is free if possible.
    Vec2 randomPoint();
    void removeMe(Node& label);

    std::vector<std::string> comments_;
    /// The lanes in use, by their y.
    std::vector<int> textPTs;
    /// How many comments of this round have finished.
    size_t acc = 0;
};

/// Plays a story dialogue over whatever is on screen; each tap shows the next line.
class JuQing : public Node {
    /// Called once, on the tap after the last line.
    PROPERTY(std::function<void()>, EndCallback);

public:
    static JuQing* createJuQing(const std::vector<int>& lineIds, bool removeAtEnd) {
        return createRef<JuQing>(lineIds, removeAtEnd);
    }
    JuQing(const std::vector<int>& lineIds, bool removeAtEnd);
    bool init() override;

    /// Shows the next line; false when none is left.
    bool refresh();
    void removeMe() { removeFromParent(); }

    bool touchBegan(const Touch&) override { return isShown(); }
    void touchEnded(const Touch&) override;

private:
    void changeShowImgById(int speakerId, bool onLeft);
    void showWords(const JuQingConfig& line, bool onLeft);

    std::vector<const JuQingConfig*> lines_;
    size_t shown_ = 0;
    bool removeAtEnd_;
    Widget* layout_ = nullptr;
    WeakRef<DanMu> comments_;
};

}  // namespace tarno
