// Visibility, reachability and listings of the UI, for the scenario driver.

#include "engine/ui/ui_query.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_drawable.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_transform.h"

namespace engine {
namespace {

// Answers what a user could see and click, working from the live tree and keeping no state of its
// own. VisibleRect gives the clipped rectangle, IsShown puts activity and alpha tests before it,
// and IsVisible adds raycasts at sample points of that rectangle. The searches and listings walk
// the active canvases and keep the objects that pass IsVisible, so their results hold only for the
// moment of the call.
Rect Scaled(const Rect& r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }

/// True when every drawable on the object is fully transparent and nothing below it is active.
bool Transparent(const GameObject& object) {
    // An object with no enabled drawable counts as not transparent, so a bare container can still
    // be shown.
    bool any = false;
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<UIDrawable*>(component.get());
        if (!drawable || !component->Enabled()) continue;
        any = true;
        if (drawable->DrawnAlpha() > 0.0f) return false;
    }
    if (!any) return false;
    // An active child may still draw something, so one is enough to answer false; its own alpha is
    // not looked at.
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) return false;
    return true;
}

template <class Visit>
void Walk(GameObject& object, Visit&& visit) {
    if (!object.ActiveInHierarchy()) return;
    visit(object);
    // A nested canvas is left out here because WalkUI starts a walk of its own at each canvas;
    // entering it would visit its objects twice.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (!object.Child(i).GetComponent<Canvas>()) Walk(object.Child(i), visit);
}

template <class Visit>
void WalkUI(Application& app, Visit&& visit) {
    for (Canvas* canvas : Canvas::All(app))
        if (canvas->IsActiveAndEnabled()) Walk(canvas->Owner(), visit);
}

// The centre comes first, then the middles of the other eight cells of a 3 by 3 grid. A 60 by 30
// rectangle at the origin gives x of 10, 30 and 50 and y of 5, 15 and 25. ReachablePoint returns
// the first that works, so the order sets its preference.
std::vector<glm::vec2> Samples(const Rect& r) {
    std::vector<glm::vec2> points{r.Centre()};
    for (float fy : {1.0f / 6, 0.5f, 5.0f / 6})
        for (float fx : {1.0f / 6, 0.5f, 5.0f / 6})
            if (fx != 0.5f || fy != 0.5f) points.push_back({r.x + r.w * fx, r.y + r.h * fy});
    return points;
}

// True when both are the same object or either lies above the other; a null `b` is related to
// nothing.
bool Related(const GameObject& a, const GameObject* b) {
    for (const GameObject* at = b; at; at = at->Parent())
        if (at == &a) return true;
    for (const GameObject* at = &a; at; at = at->Parent())
        if (at == b) return true;
    return false;
}

}  // namespace

bool PathEndsWith(std::string_view path, std::string_view suffix) {
    // The length test keeps the subtraction below from wrapping around.
    if (suffix.empty() || suffix.size() > path.size()) return false;
    if (path.substr(path.size() - suffix.size()) != suffix) return false;
    // For "Dialog/Close" and "Close" the character looked at is index 12 - 5 - 1 = 6, the slash.
    // "MyClose" has 'y' there and fails.
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

std::optional<Rect> VisibleRect(const GameObject& object) {
    auto* rect = object.GetComponent<UIRect>();
    Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!rect || !canvas) return std::nullopt;
    float scale = canvas->Scale();
    // Through the transforms of the object and its parents: the box around what is drawn.
    GameObject& self = rect->Owner();
    Rect drawn = TransformedBounds(UIToCanvasMatrix(self), rect->CanvasRect());
    // Layout units times the canvas scale are renderer units, the ones the viewport's rectangle is
    // compared in.
    Rect visible = Scaled(drawn, scale).Intersect(canvas->GetViewport().CanvasRect());
    // Clipping starts at the parent and goes on to the root, so masks above a nested canvas count
    // too.
    for (GameObject* at = self.Parent(); at; at = at->Parent()) {
        auto* mask = at->GetComponent<RectMask>();
        auto* maskRect = at->GetComponent<UIRect>();
        if (mask && maskRect && mask->Enabled()) {
            Rect m = maskRect->CanvasRect();
            Rect clip{m.x - mask->padding, m.y - mask->padding, m.w + 2 * mask->padding, m.h + 2 * mask->padding};
            // Each mask goes through its own matrix, since a transform between it and the object
            // moves only the object.
            visible = visible.Intersect(Scaled(TransformedBounds(UIToCanvasMatrix(*at), clip), scale));
        }
    }
    if (visible.Empty()) return std::nullopt;
    return visible;
}

bool IsShown(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    auto* rect = object.GetComponent<UIRect>();
    Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas || !canvas->Enabled()) return false;
    if (GroupStateOf(object).alpha <= 0.0f || Transparent(object)) return false;
    return VisibleRect(object).has_value();
}

bool IsVisible(const GameObject& object) {
    if (!IsShown(object)) return false;
    UISystem* ui = UISystem::Of(object.App());
    if (!ui) return true;
    // Dereferencing is valid because IsShown has just required a rectangle.
    for (glm::vec2 point : Samples(*VisibleRect(object))) {
        UIHit hit = ui->Raycast(point);
        // A miss counts as visible, since nothing covers the point even if the object takes no
        // raycasts. A hit on a child or parent is no cover either.
        if (!hit.target || Related(object, hit.target)) return true;
    }
    return false;
}

std::vector<GameObject*> FindAllVisible(Application& app, std::string_view path) {
    std::vector<GameObject*> found;
    WalkUI(app, [&](GameObject& object) {
        if (object.GetComponent<UIRect>() && PathEndsWith(object.Path(), path) && IsVisible(object))
            found.push_back(&object);
    });
    return found;
}

GameObject* FindVisible(Application& app, std::string_view path) {
    auto found = FindAllVisible(app, path);
    // The walk goes through parents before children and canvases in their order, so the last match
    // is the topmost.
    return found.empty() ? nullptr : found.back();
}

bool Reaches(const GameObject& object, glm::vec2 canvasPoint) {
    UISystem* ui = UISystem::Of(object.App());
    if (!ui || !object.ActiveInHierarchy()) return false;
    UIHit hit = ui->Raycast(canvasPoint);
    // Stricter than IsVisible: a hit on a parent, or no hit at all, gives false.
    for (const GameObject* at = hit.target; at; at = at->Parent())
        if (at == &object) return true;
    return false;
}

std::optional<glm::vec2> ReachablePoint(const GameObject& object) {
    if (!IsShown(object)) return std::nullopt;
    for (glm::vec2 point : Samples(*VisibleRect(object)))
        if (Reaches(object, point)) return point;
    return std::nullopt;
}

std::vector<UIObjectInfo> ListVisible(Application& app) {
    std::vector<UIObjectInfo> list;
    WalkUI(app, [&](GameObject& object) {
        if (!object.GetComponent<UIRect>() || !IsVisible(object)) return;
        UIObjectInfo info;
        info.path = object.Path();
        info.rect = *VisibleRect(object);
        // The input field is asked first, so an object that also has a label reports the field's
        // text and no overflow.
        if (auto* field = object.GetComponent<InputField>()) {
            info.text = field->Text();
            info.hasText = true;
        } else if (auto* label = object.GetComponent<Label>()) {
            info.text = label->Shown();
            info.overflows = label->Overflows();
            info.hasText = true;
        }
        list.push_back(std::move(info));
    });
    return list;
}

std::vector<std::string> OverflowingLabels(Application& app) {
    std::vector<std::string> paths;
    for (const UIObjectInfo& info : ListVisible(app))
        if (info.overflows) paths.push_back(info.path);
    return paths;
}

std::string DumpVisible(Application& app) {
    std::string out;
    for (const UIObjectInfo& info : ListVisible(app)) {
        out += fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}]", info.path, info.rect.x, info.rect.y, info.rect.w,
                           info.rect.h);
        if (info.hasText) out += fmt::format(" \"{}\"", info.text);
        if (info.overflows) out += " (overflows)";
        out += '\n';
    }
    return out;
}

}  // namespace engine
