/*
 * Turns a wheel whose outcome is fixed at construction: a click resets the disc and the clock, and
 * each frame sets the disc to an eased share of one end angle. Elapsed time alone drives the
 * motion, so the disc lands on the same angle at any frame rate. Passing a border between cells
 * calls the derived panel's tick, which plays the sound.
 */
#include "home/UIWheelCells.h"

#include <cmath>

#include "engine/Ease.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "tables/Table.h"
#include "ui/SoundPlay.h"

void UIWheelCellBase::OnAwake() {
    engine::Node* root = GetNode();
    if (!TurnRect) TurnRect = engine::Ref<engine::Node>(root->Find("root/BG/TurnRect"));
    SpinBtn = ChildComponent<engine::ui::Button>(root, "root/BG/SpinBtn");
    CloseButton = ChildComponent<engine::ui::Button>(root, "root/BG/CloseBtn");
    engine::Ref<UIWheelCellBase> self(this);
    if (auto* spin = SpinBtn.Get()) spin->Clicked().AddListener(engine::Action([self] {
        if (self) self->Spin();
    }));
    if (auto* close = CloseButton.Get()) close->Clicked().AddListener(engine::Action([self] {
        if (self) self->Close(false);
    }));
    // The disc's children named "cell0", "cell1", ... sit round it, cell 0 at the top, clockwise.
    cells.clear();
    if (engine::Node* disc = TurnRect.Get())
        for (int i = 0; i < count_; ++i) {
            engine::Node* cell = disc->FindChild("cell" + std::to_string(i));
            // A missing child still takes its place as an empty reference, so index i stays cell
            // i.
            cells.emplace_back(cell);
            if (!cell) continue;
            const float a = CellAngle(i) * static_cast<float>(M_PI) / 180.0f;
            // Sine for x and cosine for y measure the angle clockwise from the top: 90 degrees
            // gives (180, 0), the right-hand side.
            cell->SetLocalPosition({kRadius * std::sin(a), kRadius * std::cos(a), 0});
            cell->SetLocalEulerAngles({0, 0, -CellAngle(i)});
        }
}

void UIWheelCellBase::OnClose() { spinning_ = false; }

float UIWheelCellBase::StopAngle() const {
    // A rotation of a (counter-clockwise) brings the cell at clockwise angle a to the top.
    float a = std::fmod(CellAngle(stopCell_) + stopExtra_, 360.0f);
    // Made non-positive so that the disc turns clockwise. Six cells, cell 5: 300 becomes -60, and
    // five turns make it -1860. Eight cells, cell 3: 22.5 + 135 + 17 = 174.5 becomes -185.5, then
    // -1985.5.
    if (a > 0) a -= 360.0f;
    return a - 360.0f * kTurns;
}

// Floor, not truncation, keeps the steps even below zero: with six cells, 0 gives index 0 and -31
// gives -1.
int UIWheelCellBase::BorderIndex(float rotation) const {
    // Borders lie half a cell either side of each cell's centre.
    return static_cast<int>(std::floor((rotation - (offset_ - step_ / 2)) / step_));
}

void UIWheelCellBase::Spin() {
    if (spinning_ || !TurnRect) return;
    spinning_ = true;
    elapsed_ = 0;
    // Every spin starts from the disc at rest at the top and ends on the same cell.
    TurnRect->SetLocalEulerAngles({0, 0, 0});
    // Taken at the rest angle, so the border left by the previous stop causes no tick on the first
    // frame.
    border_ = BorderIndex(0);
}

void UIWheelCellBase::OnUpdate() {
    if (!spinning_ || !TurnRect) return;
    elapsed_ += static_cast<float>(engine::Time::DeltaTime());
    const float t = std::min(elapsed_ / kSpinSeconds, 1.0f);
    const float rotation = StopAngle() * engine::Evaluate(engine::Ease::OutSine, t);
    TurnRect->SetLocalEulerAngles({0, 0, rotation});
    const int border = BorderIndex(rotation);
    // One tick at most per frame, even if the disc passed several borders in it.
    if (border != border_) {
        border_ = border;
        ++ticks_;
        Tick();
    }
    if (t >= 1) spinning_ = false;
}

void UIWheelCell6::Tick() { SoundPlay::PlaySFX(kTickClip); }

void UIWheelCell8::Tick() {
    const double now = engine::Time::TimeSinceStart();
    if (lastTick_ && now - *lastTick_ < kTickGap) return;
    lastTick_ = now;
    SoundPlay::PlaySFX(Table::Inited ? Table::Sound.sfx_turntable02() : std::nullopt);
}

void RegisterWheelCellPanels() {
    RegisterPanel<UIWheelCell6>("UIWheelCell6", engine::field("TurnRect", &UIWheelCell6::TurnRect));
    RegisterPanel<UIWheelCell8>("UIWheelCell8", engine::field("TurnRect", &UIWheelCell8::TurnRect));
}
