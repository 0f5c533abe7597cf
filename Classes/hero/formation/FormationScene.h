#pragma once

#include "hero/formation/DragData.h"
#include "kit/BaseLayer.h"

namespace tarno {

class Formation;
class HeroInfo;

/// The screen on which heroes are put on the six stations, by taps and by drags.
class FormationScene : public TopLayer {
    CREATABLE(FormationScene);

public:
    static Scene* scene() { return Scene::with(create()); }
    FormationScene();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { endDrag(); }

private:
    void initView() override;
    void refresh();
    void setPage(int page);
    void prePage() { setPage(page_ - 1); }
    void nextPage() { setPage(page_ + 1); }

    /// The regions of a panel's children, or of one widget inside each.
    std::vector<DragData> regions(std::string_view panel, DragData::Type type, std::string_view inner = {});
    /// Null for an empty station, a panel beyond the list and the remove panel.
    HeroInfo* heroAt(const DragData& region) const;
    /// Whether a region holds a hero who can be taken from it.
    bool offersHero(const DragData& region) const;
    bool accepts(const DragData& target, const DragData& source) const;
    std::optional<DragData> targetUnder(const Rect& picture, const DragData& source);
    void endDrag();

    void tap(const DragData& source);
    void drop(const DragData& source, const DragData& target);
    void sendFormation(const Formation& formation);

    RefVector<HeroInfo> heroes_;
    int page_ = 0;
    /// What the finger came down on, and the picture that follows it once it has moved.
    std::optional<DragData> source_;
    Node* dragPicture_ = nullptr;
};

}  // namespace tarno
