/*
 * Fills the notice panel from positional arguments and handles its two buttons; it also sets up
 * the separate VersionUpdateView. OnAwake finds the controls and attaches the listeners, then
 * SetData fills them in. The stored link decides what confirm does: close the notice, or pass the
 * link to the engine. Controls are checked before use, so a template that lacks one goes without
 * it.
 */
#include "ui/UIAnnouncement.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

void UIAnnouncement::OnAwake() {
    engine::Node* node = GetNode();
    btn_confirm = ChildComponent<engine::ui::Button>(node, "root/ButtonComplete");
    btn_close = ChildComponent<engine::ui::Button>(node, "root/Btnclose");
    txt_title = ChildComponent<engine::ui::Label>(node, "root/Title");
    txt_context = ChildComponent<engine::ui::Label>(node, "root/Scroll View/Viewport/Content/Text");
    // The listeners hold a Ref instead of this, so a click that arrives after the panel is gone
    // finds it empty and does nothing.
    engine::Ref<UIAnnouncement> self(this);
    if (auto* close = btn_close.Get()) close->Clicked().AddListener(engine::Action([self] {
        if (self) self->Close(false);
    }));
    if (auto* confirm = btn_confirm.Get()) confirm->Clicked().AddListener(engine::Action([self] {
        if (self) self->OnConfirm();
    }));
}

void UIAnnouncement::SetData(const UIArgs& args) {
    // The same panel can be shown again after a close, so the flag set by OnClose is cleared here.
    isClosed = false;
    const std::string title = UIArg<std::string>(args, 0, "");
    const std::string text = UIArg<std::string>(args, 1, "");
    link_ = UIArg<std::string>(args, 2, "");
    // Without a fourth argument the notice is not closable, and its close button is hidden.
    const bool closable = UIArg<bool>(args, 3, false);
    if (auto* t = txt_title.Get()) t->SetText(title);
    if (auto* t = txt_context.Get()) t->SetText(text);
    if (auto* confirm = btn_confirm.Get())
        if (engine::Node* label = confirm->GetNode()->FindChild("Text"))
            if (auto* l = label->GetComponent<engine::ui::Label>()) l->SetText(link_.empty() ? "I KNOW" : "UPDATE");
    if (auto* close = btn_close.Get()) close->GetNode()->SetActive(closable);
}

void UIAnnouncement::OnConfirm() {
    if (link_.empty()) {
        Close(false);
        return;
    }
    if (!IsOpenableLink(link_)) {
        engine::Log::Error("UIAnnouncement: refused to open the link " + link_ + " (only http and https links open)");
        return;
    }
    // The notice stays open after the link is opened, unlike the path without a link.
    engine::Engine::Current().OpenUrl(link_);
}

void UIAnnouncement::OnClose() { isClosed = true; }

// The scheme is matched without regard to case, must stand at the very start and needs at least
// one character after it. A bare scheme is refused, and so is a link with leading spaces.
bool UIAnnouncement::IsOpenableLink(const std::string& link) {
    std::string lower = link;
    // std::tolower is undefined for negative values, so each char is taken as unsigned.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s = scheme;
        if (lower.rfind(s, 0) == 0 && lower.size() > s.size()) return true;
    }
    return false;
}

void VersionUpdateView::SetData(const std::string& url, bool forceUpdate, engine::Action callback) {
    appUrl = url;
    Callback = std::move(callback);
    if (auto* close = CloseButton.Get()) close->GetNode()->SetActive(!forceUpdate);
}

void RegisterUIAnnouncement() {
    using engine::field;
    RegisterPanel<UIAnnouncement>("UIAnnouncement");
    engine::ComponentRegistry::Register<VersionUpdateView>(
        "VersionUpdateView", field("buttonUpdate", &VersionUpdateView::buttonUpdate),
        field("CloseButton", &VersionUpdateView::CloseButton), field("textTitle", &VersionUpdateView::textTitle),
        field("textDes", &VersionUpdateView::textDes), field("textContinue", &VersionUpdateView::textContinue));
}
