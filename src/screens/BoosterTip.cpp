/*
 * Slides the booster tip in and out and moves the board's cameras with it. Init must run first: it
 * measures the box at its template place and derives the hidden position that both animations use.
 * After that show starts the slide down, and a launch or cancel event leads through Hide to the
 * slide up, whose end lowers the cameras and switches the node off. The two sequences drive the
 * same box and mask, so StopSequences runs before either one starts.
 */
#include "screens/BoosterTip.h"

#include <string>

#include "assets/Res.h"
#include "board/GameCamera.h"
#include "core/EventManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "screens/GuideManager.h"
#include "tables/TableGoods.h"
#include "ui/LanguageTool.h"

namespace {

const char* const kIconFolder = "Match3Submodule/Export/Texture/public";

// The title and description are keys for LanguageTool::Get, looked up at each show, not the words
// on screen.
struct TipTexts {
    std::int32_t goodsId;
    const char* title;
    const char* description;
};
constexpr TipTexts kTexts[] = {
    {201, "remove_single", "one_cube_des"},
    {202, "remove_row", "row_des"},
    {203, "remove_column", "column_des"},
    {205, "remove_shuffle", "all_cube_des"},
};

template <class T>
engine::Ref<T> Part(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

// Builds the same object and method pair for Subscribe and Unsubscribe, so both name the same
// listener.
EventManager::Listener Handler(BoosterTip* tip, void (BoosterTip::*method)(const std::any&)) { return {tip, method}; }

}  // namespace

// any_cast matches the exact type, so the two integer widths are tried in turn. An argument
// holding the 32-bit value 201 gives 201, while an empty one or one holding text gives no id. A
// 64-bit value is narrowed to 32 bits.
std::optional<std::int32_t> BoosterTip::GoodsIdOf(const std::any& arg) {
    if (const auto* v = std::any_cast<std::int32_t>(&arg)) return *v;
    if (const auto* v = std::any_cast<std::int64_t>(&arg)) return static_cast<std::int32_t>(*v);
    return std::nullopt;
}

void BoosterTip::Init() {
    if (Initted) return;
    Initted = true;
    if (EventManager* events = EventManager::Inst()) {
        events->Subscribe(EventManagerType::BoosterLaunch, Handler(this, &BoosterTip::OnBoosterLaunch));
        events->Subscribe(EventManagerType::BoosterCancle, Handler(this, &BoosterTip::OnBoosterCancle));
    }
    engine::Node* root = GetNode();
    titleContainer = root->Find("infoBg");
    boosterIcon = Part<engine::ui::Image>(root, "infoBg/boosterIcon");
    title = Part<engine::ui::Label>(root, "infoBg/title");
    description = Part<engine::ui::Label>(root, "infoBg/description");
    TitleTransform = titleContainer ? &engine::ui::Rect::Of(*titleContainer) : nullptr;
    if (!TitleTransform) engine::Log::Error("BoosterTip: no box \"infoBg\"; the tip shows nothing");
    // Measured at the template place: a box at y 0 with a height of 200 gets a hidden position of
    // y 200. Without a box both values are zero.
    originTipPos = BoxPos();
    hideTargetPos = originTipPos + engine::Vec2{0, BoxHeight()};
    maskImage = Part<engine::ui::Image>(root, "Image");
    root->SetActive(false);
}

void BoosterTip::Clear() {
    if (EventManager* events = EventManager::Inst(); events && Initted) {
        events->Unsubscribe(EventManagerType::BoosterLaunch, Handler(this, &BoosterTip::OnBoosterLaunch));
        events->Unsubscribe(EventManagerType::BoosterCancle, Handler(this, &BoosterTip::OnBoosterCancle));
    }
    // The sequences stop first, since a running one could move the box away from the restored
    // place.
    StopSequences();
    // Puts the box back where Init found it, so that a later Init measures the template place
    // again. Left hidden at y 200, a box 200 high would be taken to rest there and would hide at y
    // 400. Before any Init there is no measured place to restore.
    if (Initted) SetBoxPos(originTipPos);
    Initted = false;
}

void BoosterTip::show(std::int32_t goodsId) {
    // The hammer tutorial shows its own dialog.
    if (GuideManager::GetTutorialMsg() == "hammer") return;
    selected = true;
    PlayShow();
    if (auto* camera = Vexmor::GameCore::GameCamera::main()) camera->BoosterTipRank();
    if (auto row = Framework::Tables::TableGoods::Get(goodsId); row && row->Icon && boosterIcon) {
        const std::string path = std::string(kIconFolder) + "/goods_show_" + *row->Icon;
        // The picture changes only when its sprite loads; otherwise the previous icon stays.
        if (Framework::Asset::Res::Inited() && Framework::Asset::Res::LoadResource<engine::Sprite>(path, true)) {
            boosterIcon->SetSpritePath(path);
            boosterIcon->SetNativeSize();
        }
    }
    SetTexts(goodsId);
}

void BoosterTip::SetTexts(std::int32_t goodsId) {
    for (const TipTexts& t : kTexts) {
        if (t.goodsId != goodsId) continue;
        if (title) title->SetText(LanguageTool::Get(t.title));
        if (description) description->SetText(LanguageTool::Get(t.description));
        return;
    }
    // Any other booster keeps the texts of the previous tip.
}

void BoosterTip::OnBoosterLaunch(const std::any&) { Hide(); }
void BoosterTip::OnBoosterCancle(const std::any&) { Hide(); }

void BoosterTip::Hide() {
    // Cleared before PlayHide, so that ResetRank is called when the tip is no longer meant to be
    // shown.
    selected = false;
    PlayHide();
}

// A hide left running under a new show would switch the node off at its end, and the two would
// pull the box in opposite directions.
void BoosterTip::StopSequences() {
    ShowSequence.Kill();
    HideSequence.Kill();
    ShowSequence = {};
    HideSequence = {};
}

engine::Vec2 BoosterTip::BoxPos() const { return TitleTransform ? TitleTransform->AnchoredPosition() : engine::Vec2{}; }

void BoosterTip::SetBoxPos(engine::Vec2 pos) {
    if (titleContainer && TitleTransform) TitleTransform->SetAnchoredPosition(pos);
}

float BoosterTip::BoxHeight() const { return TitleTransform ? TitleTransform->Height() : 0.0f; }

void BoosterTip::PlayShow() {
    StopSequences();
    // Each show starts from the hidden position, even when it interrupts a hide halfway.
    SetBoxPos(hideTargetPos);
    GetNode()->SetActive(true);
    if (!titleContainer || !TitleTransform) return;
    engine::ui::Rect* box = TitleTransform;
    auto get = [box] { return box->AnchoredPosition(); };
    auto set = [box](engine::Vec2 p) { box->SetAnchoredPosition(p); };
    const float height = BoxHeight();
    ShowSequence = engine::Sequence::Create();
    // Overshoots by 10 and then settles. With the hidden position at y 200 and a height of 200,
    // the box slides to y -10 in 0.5 seconds and comes back to y 0 in 0.25.
    ShowSequence.Append(engine::Tween::Value<engine::Vec2>(get, set, {0, hideTargetPos.y - height - 10}, 0.5f)
                            .Target(titleContainer.Get()));
    // Joined to the first slide, so the mask darkens while the box comes down. The fade starts
    // from the mask's current alpha, which may be left over from an interrupted hide.
    if (engine::ui::Image* mask = maskImage.Get())
        ShowSequence.Join(engine::Tween::Value<float>([mask] { return mask->MaterialAlpha(); },
                                                      [mask](float a) { mask->SetMaterialAlpha(a); }, kMaskAlpha, 0.5f)
                              .Target(mask->GetNode()));
    ShowSequence.Append(
        engine::Tween::Value<engine::Vec2>(get, set, {0, hideTargetPos.y - height}, 0.25f).Target(titleContainer.Get()));
    ShowSequence.OnComplete([this] { ShowSequence = {}; });
    ShowSequence.Target(GetNode());
}

void BoosterTip::PlayHide() {
    StopSequences();
    // With no box there is nothing to animate, so the end state of a hide is set at once: node
    // off, cameras lowered.
    if (!titleContainer || !TitleTransform) {
        GetNode()->SetActive(false);
        if (auto* camera = Vexmor::GameCore::GameCamera::main()) camera->ResetRank();
        return;
    }
    engine::ui::Rect* box = TitleTransform;
    HideSequence = engine::Sequence::Create();
    HideSequence.Append(engine::Tween::Value<engine::Vec2>([box] { return box->AnchoredPosition(); },
                                                           [box](engine::Vec2 p) { box->SetAnchoredPosition(p); },
                                                           {0, hideTargetPos.y}, 0.25f)
                            .Target(titleContainer.Get()));
    // Appended, not joined: the mask starts to fade once the box is gone, which makes the hide
    // 0.45 seconds long in all.
    if (engine::ui::Image* mask = maskImage.Get())
        HideSequence.Append(engine::Tween::Value<float>([mask] { return mask->MaterialAlpha(); },
                                                        [mask](float a) { mask->SetMaterialAlpha(a); }, 0.0f, 0.2f)
                                .Target(mask->GetNode()));
    // The cameras are lowered only after the mask has faded, so the board does not drop behind a
    // mask that is still dark.
    HideSequence.OnComplete([this] {
        HideSequence = {};
        SetBoxPos(hideTargetPos);
        if (auto* camera = Vexmor::GameCore::GameCamera::main()) camera->ResetRank();
        GetNode()->SetActive(false);
    });
    HideSequence.Target(GetNode());
}
