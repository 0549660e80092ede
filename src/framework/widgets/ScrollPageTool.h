#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer/PointerHandler.h"
#include "framework/resources/SceneObjectPool.h"

class Grid;
class ScrollView;
class Toggle;

/// Turns the horizontal scroll view on its object into pages: a drag glides to the nearest page or on to the next, and
/// a row of dots marks the current one.
class ScrollPageTool final : public Component, public PointerHandler {
public:
    static void Describe(Bindings<ScrollPageTool>& bind);

    void OnCreated() override { m_PageDotPool.emplace(*pageDot, "PageDot"); }
    void OnFrame() override;
    void OnDestroyed() override;

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Drag; }
    void OnBeginDrag(const PointerEvent&) override { scrollTargetValue.reset(); }
    void OnEndDrag(const PointerEvent& event) override;

    /// Lays the items out in pages of x columns by y rows and glides to one of them.
    void InitManager(int _allItemNum, Vec2 pageItemSize, bool isNeedChangeSize, int pageNum);
    /// Changes only the number of pages; dots and page width stay.
    void InitManager(int pageNum, int targetPage, bool isShowAnim);

    void ChangePage(int pageNum, bool isShowAnim);
    /// One page back for a negative number, else one on.
    void Paging(int num);
    void ChangePageDot(int num);
    void InitPageDot(int pageCount);
    int GetPageNum() const { return m_nowPage; }

private:
    int Clamped(int page) const;
    float PositionOf(int page) const { return m_pageAreaSize * static_cast<float>(page); }

    Ref<SceneObject> pageDot;
    Ref<Grid> itemConnect;
    Ref<ScrollView> scrollRect;
    /// How far a drag must go to turn the page, in tenths of a page.
    int m_dragNum = 3;

    int m_nowPage = 0;
    int m_pageCount = 0;
    float m_pageAreaSize = 0;
    /// Set while a glide is under way.
    std::optional<float> scrollTargetValue;
    float scrollMoveSpeed = 0;
    std::optional<SceneObjectPool> m_PageDotPool;
    std::vector<Ref<Toggle>> m_Toggles;
};
