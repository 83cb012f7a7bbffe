/*
 * Runs the settings panel: it finds the widgets, binds their presses, fills the texts and passes
 * each press on to the sound, login or panel manager. OnAwake must come first, because OnStart
 * writes into the labels it found. The panel keeps no copy of the settings: the sound switches are
 * read from SoundPlay and the binding from the account record whenever they are needed. Both
 * outcomes of an Apple sign-in meet in OnSignWithAppleLogin.
 */
#include "home/UISetting.h"

#include "core/DebugUtil.h"
#include "data/LoginManager.h"
#include "data/StorageManager.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/DeviceInfo.h"
#include "sdk/AppleSignIn.h"
#include "ui/LanguageTool.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"
#include "ui/UiTables.h"

namespace {

std::string Text(const std::string& key) { return UiTables::Inited() ? LanguageTool::Get(key) : std::string(); }

// A label absent from the template is skipped, so callers pass on what ChildComponent found
// without testing it.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (image) image->GetNode()->SetActive(shown);
}

// The account record, when the profile has been loaded.
Framework::Storage::StorageAccountInfo* Account() {
    // Callers must expect null: it is returned without a storage manager, before the profile is
    // loaded, and when the record lookup throws. The exception ends here, so opening the panel
    // still works, with an empty player id.
    auto* storage = Framework::Storage::StorageManager::Inst();
    if (!storage || !storage->Inited()) return nullptr;
    try {
        return storage->GetStorage<Framework::Storage::StorageAccountInfo>();
    } catch (const std::exception& e) {
        DebugUtil::LogWarning("UISetting: no account record: {0}", e.what());
        return nullptr;
    }
}

bool SocialBound() {
    auto* account = Account();
    // A missing id and an empty one both count as not bound.
    return account && account->FbId() && !account->FbId()->empty();
}

void Bind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click) {
    if (!button) return;
    // Taking the listener off first means binding twice still gives one call per press. For a
    // switch two calls would cancel out, leaving it where it was.
    button->Clicked().RemoveListener(click);
    button->Clicked().AddListener(click);
}

}  // namespace

void UISetting::OnAwake() {
    engine::Node* node = GetNode();
    closeBtn = ChildComponent<engine::ui::Button>(node, "root/Btnclose");
    musicBtn = ChildComponent<engine::ui::Button>(node, "root/Music");
    languageBtn = ChildComponent<engine::ui::Button>(node, "root/Language");
    changeNameBtn = ChildComponent<engine::ui::Button>(node, "root/ChangeName");
    musicOff = ChildComponent<engine::ui::Image>(node, "root/Music/off");
    soundBtn = ChildComponent<engine::ui::Button>(node, "root/Sound");
    soundOff = ChildComponent<engine::ui::Image>(node, "root/Sound/off");
    fbBtn = ChildComponent<engine::ui::Button>(node, "root/BtnFB");
    appleSign = ChildComponent<engine::ui::Button>(node, "root/SignInButton");
    title = ChildComponent<engine::ui::Label>(node, "root/Title/Txt");
    version = ChildComponent<engine::ui::Label>(node, "root/Version");
    _uid = ChildComponent<engine::ui::Label>(node, "root/PlayID");
    versionValue = ChildComponent<engine::ui::Label>(node, "root/Version/VersionID");
    _uidValue = ChildComponent<engine::ui::Label>(node, "root/PlayID/PlayIDValue");
    _languageText = ChildComponent<engine::ui::Label>(node, "root/Language/Text");
    _fbText = ChildComponent<engine::ui::Label>(node, "root/BtnFB/Txt");
    _changeNameText = ChildComponent<engine::ui::Label>(node, "root/ChangeName/Text");

    // The Apple sign-in shows on no platform here; its press would come from the template.
    if (appleSign) appleSign->GetNode()->SetActive(false);
    Bind(musicBtn, {this, &UISetting::OnMusicClick});
    Bind(soundBtn, {this, &UISetting::OnSoundClick});
    Bind(closeBtn, {this, &UISetting::onClose});
    Bind(fbBtn, {this, &UISetting::OnFbClick});
    Bind(languageBtn, {this, &UISetting::OnLanguageSelect});
    Bind(changeNameBtn, {this, &UISetting::OnChangeNameBtn});
}

void UISetting::OnStart() {
    SetText(title, Text("setting"));
    SetText(_uid, Text("uid"));
    SetText(version, Text("ver"));
    SetText(_languageText, Text("language"));
    SetText(_changeNameText, Text("change_name"));
    auto* account = Account();
    // The tests run left to right, so the id is dereferenced only when both the record and the id
    // exist; otherwise the label is cleared.
    SetText(_uidValue, account && account->Uid() ? *account->Uid() : std::string());
    SetText(versionValue, Framework::DeviceHelper::GetAppVersion());
    ShowSwitches();
    // The button names what a press will do, not the present state: a bound account reads
    // "unbund". OnFbClick keeps to the same rule.
    SetText(_fbText, Text(SocialBound() ? "unbund" : "facebook"));
}

void UISetting::ShowSwitches() {
    // The marks mean "off", hence the negation: music open hides its mark.
    Show(musicOff, !SoundPlay::isMusicOpen());
    Show(soundOff, !SoundPlay::isSoundOpen());
}

void UISetting::OnMusicClick() {
    // The switch is flipped before any sound call, so PlayMusic and PlaySFX already run under the
    // new setting. PlayMusic is called in both directions, not only when music is turned on.
    SoundPlay::isMusicOpen(!SoundPlay::isMusicOpen());
    SoundPlay::PlayMusic(kMusic, true);
    SoundPlay::PlaySFX(kClickSound);
    ShowSwitches();
}

void UISetting::OnSoundClick() {
    // Flipped first for the same reason as the music switch: the click sound is requested under
    // the new setting, and ShowSwitches must read the new value.
    SoundPlay::isSoundOpen(!SoundPlay::isSoundOpen());
    SoundPlay::PlaySFX(kClickSound);
    ShowSwitches();
}

void UISetting::onClose() { Close(false); }

void UISetting::OnFbClick() {
    LoginManager* login = LoginManager::Inst();
    // Leaves before the label changes, so the text does not announce an action that was not
    // requested.
    if (!login) return;
    // The binding is read once, before the login calls, and picks both the action and the new
    // label. The label follows the branch taken and is not checked against the account again until
    // OnStart.
    if (SocialBound()) {
        SetText(_fbText, Text("facebook"));
        login->LogoutFB();
    } else {
        login->BindFB();
        SetText(_fbText, Text("unbund"));
    }
}

void UISetting::OnLanguageSelect() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameLanguagePanel);
}

void UISetting::OnChangeNameBtn() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameChangeNamePanel, false, {true});
}

void UISetting::OnSignWithAppleClick() {
    // The answer can arrive after the panel has gone, so the callbacks hold a Ref and test it
    // instead of using a bare this.
    engine::Ref<UISetting> self(this);
    sdk::apple::AppleSignIn::SignIn(
        [self](const sdk::apple::Credential& credential) {
            if (!self) return;
            AppleSignInResult result;
            result.userId = credential.userId;
            result.identityToken = credential.identityToken;
            // Apple gives the name and email only at the first authorization of an app, so later
            // sign-ins come without them. Empty strings leave the optionals unset, and
            // OnSignWithAppleLogin turns unset ones back into "".
            if (!credential.displayName.empty()) result.displayName = credential.displayName;
            if (!credential.email.empty()) result.email = credential.email;
            self->OnSignWithAppleLogin(result);
        },
        [self](const std::string& error) {
            // Filled by position: error must stay the first member of AppleSignInResult, with the
            // other four left empty.
            if (self) self->OnSignWithAppleLogin({error, {}, {}, {}, {}});
        });
}

void UISetting::OnSignWithAppleLogin(const AppleSignInResult& result) {
    // The presence of an error decides, not its text, so an empty message still counts as failure.
    // This has to come before the ids are used, since they are empty in that case.
    if (result.error) {
        DebugUtil::Log("OnSignWithAppleLogin errors occurred: " + *result.error);
        return;
    }
    if (LoginManager* login = LoginManager::Inst())
        login->BindAppleActual(result.userId, result.identityToken, result.displayName.value_or(""),
                               result.email.value_or(""), nullptr);
}
