/*
 * Moves a scroll view by its normalised position, with the pages spaced evenly from 0 to 1.
 * Choosing a page lights its dot and either jumps there or sets a target, which the frame step
 * approaches with a spring. Starting a drag drops the target, and ending it picks the page to
 * glide to. The long InitManager must run before the short one, as it alone sets the page spacing
 * and makes the dots.
 */
#include "framework/widgets/ScrollPageTool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/ui/arrange/Grid.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"

namespace {

constexpr float SCROLL_SMOOTH_TIME = 0.2F;
constexpr float kArrived = 0.01F;

/// One step of a critically damped spring.
float SpringTowards(float position, float target, float& speed, float seconds) {
    const float stiffness = 2 / SCROLL_SMOOTH_TIME;
    const float decay = std::exp(-stiffness * seconds);
    // This is the exact solution, not an approximation per frame: from rest at distance 1, a step
    // of 0.1 s has stiffness 10 and decay 0.368, and leaves (1 + 1) * 0.368 = 0.736.
    const float distance = position - target;
    const float push = (speed + stiffness * distance) * seconds;
    speed = (speed - stiffness * push) * decay;
    return target + (distance + push) * decay;
}

}  // namespace

void ScrollPageTool::Describe(Bindings<ScrollPageTool>& bind) {
    bind.Field("pageDot", &ScrollPageTool::pageDot);
    bind.Field("itemConnect", &ScrollPageTool::itemConnect);
    bind.Field("scrollRect", &ScrollPageTool::scrollRect);
    bind.Field("m_dragNum", &ScrollPageTool::m_dragNum);
}

void ScrollPageTool::OnFrame() {
    if (!scrollTargetValue) return;
    const float target = *scrollTargetValue;
    const float position = scrollRect->NormalisedPosition();
    const bool arrived = std::abs(position - target) < kArrived;
    scrollRect->SetNormalisedPosition(arrived ? target
                                              : SpringTowards(position, target, scrollMoveSpeed, FrameSeconds()));
    if (arrived) scrollTargetValue.reset();
}

void ScrollPageTool::OnDestroyed() {
    if (m_PageDotPool) m_PageDotPool->Release();
}

void ScrollPageTool::OnEndDrag(const PointerEvent& /*event*/) {
    const float dragged = scrollRect->NormalisedPosition() - PositionOf(m_nowPage);
    // With five pages the spacing is 0.25, so three tenths ask for a drag of 0.075. However long
    // the drag, it turns one page at most.
    const bool turns = std::abs(dragged) >= m_pageAreaSize / 10 * static_cast<float>(m_dragNum);
    ChangePage(turns ? m_nowPage + (dragged >= 0 ? 1 : -1) : m_nowPage, true);
}

void ScrollPageTool::InitManager(int _allItemNum, Vec2 pageItemSize, bool isNeedChangeSize, int pageNum) {
    const int perPage = static_cast<int>(pageItemSize.x * pageItemSize.y);
    if (_allItemNum < 1 || perPage < 1) Fail("{} needs at least one item, and room for one on a page", Object().Path());
    scrollRect->SetNormalisedPosition(0);
    // Rounds up: 10 items at 4 to a page make 3 pages, spaced 0.5 apart. A single page gets
    // spacing 0, which avoids dividing by zero.
    m_pageCount = (_allItemNum + perPage - 1) / perPage;
    m_pageAreaSize = m_pageCount > 1 ? 1 / static_cast<float>(m_pageCount - 1) : 0;
    InitPageDot(m_pageCount);
    ChangePage(pageNum, true);
    if (!isNeedChangeSize) return;

    const Grid& grid = *itemConnect;
    // Each page keeps the gap after its last column, so all pages are equally wide; the height
    // drops the gap below the last row.
    const Vec2 page = (grid.cell + grid.spacing) * pageItemSize;
    grid.Object().SetSize(
        {page.x * static_cast<float>(m_pageCount), page.y - grid.spacing.y + grid.padding.top + grid.padding.bottom});
}

void ScrollPageTool::InitManager(int pageNum, int targetPage, bool isShowAnim) {
    m_pageCount = pageNum;
    ChangePage(targetPage, isShowAnim);
}

void ScrollPageTool::ChangePage(int pageNum, bool isShowAnim) {
    // This comes first because it clamps the number into m_nowPage, from which the position is
    // taken.
    ChangePageDot(pageNum);
    scrollMoveSpeed = 0;
    scrollTargetValue = isShowAnim ? std::optional(PositionOf(m_nowPage)) : std::nullopt;
    if (!isShowAnim) scrollRect->SetNormalisedPosition(PositionOf(m_nowPage));
}

void ScrollPageTool::Paging(int num) {
    const int page = Clamped(m_nowPage + (num < 0 ? -1 : 1));
    if (page != m_nowPage) ChangePage(page, true);
}

void ScrollPageTool::ChangePageDot(int num) {
    m_nowPage = Clamped(num);
    // The short InitManager can leave fewer dots than pages, hence the check.
    if (m_nowPage < std::ssize(m_Toggles)) m_Toggles[m_nowPage]->SetOn(true);
    scrollRect->SetEnabled(m_pageCount != 1);
}

void ScrollPageTool::InitPageDot(int pageCount) {
    m_Toggles.clear();
    m_PageDotPool->RecycleAll();
    for (int page = 0; page < pageCount; ++page) {
        SceneObject& dot = m_PageDotPool->GetPool();
        // Moving each dot in turn puts them in page order, whatever order the pool hands them out
        // in.
        dot.MoveToFront();
        auto& toggle = dot.GetOrAdd<Toggle>();
        toggle.SetGroup(&pageDot->Get<ToggleSet>());
        toggle.SetOn(false);
        m_Toggles.emplace_back(toggle);
    }
}

int ScrollPageTool::Clamped(int page) const {
    // The lower bound is applied last, so a page count of 0 gives page 0 and not -1.
    return std::max(0, std::min(page, m_pageCount - 1));
}
