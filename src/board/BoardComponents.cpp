/*
 * Enters the board's component types in the engine's registry, each under a text name and with the
 * members that can be set by name. Besides the game's own components it registers the engine types
 * the board draws and collides with, such as sprites, particles, meshes and boxes. It is one
 * straight run of calls with no conditions and no state of its own; what it leaves behind is in
 * the registry. Data that names one of these types depends on this having run first.
 */
#include "board/BoardComponents.h"

#include "board/ContentAnimator.h"
#include "board/ContentSound.h"
#include "board/DisplayCell.h"
#include "board/FieldAssistant.h"
#include "board/Project.h"
#include "board/SimpleChip.h"
#include "board/SkeletonAnimInstance.h"
#include "board/SlotGenerator.h"
#include "board/SetSpriteColor.h"
#include "board/SpriteHelper.h"
#include "board/Slot.h"
#include "board/SlotRenderer.h"
#include "engine/ComponentRegistry.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics2D.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"

namespace Vexmor::GameCore {

// The strings are separate from the C++ names, though they match them here. Renaming a member in
// code leaves its string as it was, and changing a string cuts off data written with the old one.
void RegisterBoardComponents() {
    using engine::assetPath;
    using engine::ComponentRegistry;
    using engine::field;
    using engine::sortingLayerField;
    // The board's drawables and hit boxes.
    ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer",
                                                        assetPath("sprite", &engine::SpriteRenderer::sprite),
                                                        sortingLayerField("sortingLayer", &engine::SpriteRenderer::sortingLayer),
                                                        field("sortingOrder", &engine::SpriteRenderer::sortingOrder));
    // The sorting layer goes through sortingLayerField and not plain field, as it does for
    // SpriteRenderer and MeshRenderer. Keep the three alike, so that a layer is written the same
    // way for each drawable.
    ComponentRegistry::Register<engine::ParticleSystem>(
        "ParticleSystem", sortingLayerField("sortingLayer", &engine::ParticleSystem::sortingLayer),
        field("sortingOrder", &engine::ParticleSystem::sortingOrder),
        field("playOnAwake", &engine::ParticleSystem::playOnAwake), field("loop", &engine::ParticleSystem::loop),
        field("count", &engine::ParticleSystem::count), field("lifetime", &engine::ParticleSystem::lifetime),
        field("speed", &engine::ParticleSystem::speed), field("size", &engine::ParticleSystem::size),
        field("gravity", &engine::ParticleSystem::gravity));
    ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D", field("size", &engine::BoxCollider2D::size),
                                                       field("offset", &engine::BoxCollider2D::offset));
    // Types registered with a name alone offer no members to set by name, so a new setting on one
    // of them must be added here as well before data can reach it.
    ComponentRegistry::Register<SimpleChip>("SimpleChip");
    ComponentRegistry::Register<SlotGenerator>("SlotGenerator");
    ComponentRegistry::Register<SlotElementGroup>("SlotElementGroup");
    ComponentRegistry::Register<FieldAssistant>("FieldAssistant");
    // Names carry no namespace: Match3::Display::DisplayCell is plain "DisplayCell". A second
    // class of that name from another namespace would need a different string.
    ComponentRegistry::Register<Match3::Display::DisplayCell>("DisplayCell");
    ComponentRegistry::Register<SkeletonAnimInstance>("SkeletonAnimInstance");
    // clips is registered with assetPath because its entries refer to assets, while names, lengths
    // and loops are plain values.
    ComponentRegistry::Register<ContentAnimator>(
        "ContentAnimator", field("names", &ContentAnimator::names), assetPath("clips", &ContentAnimator::clips),
        field("lengths", &ContentAnimator::lengths), field("loops", &ContentAnimator::loops),
        field("ignoreTimeScale", &ContentAnimator::ignoreTimeScale));
    // Here clips is a plain field, unlike the member of the same name in ContentAnimator, so the
    // two are not interchangeable in data.
    ComponentRegistry::Register<ContentSound>("ContentSound", field("names", &ContentSound::names),
                                              field("clips", &ContentSound::clips));
    ComponentRegistry::Register<SetSpriteColor>(
        "SetSpriteColor", field("target", &SetSpriteColor::target), field("action", &SetSpriteColor::action),
        field("spriteColors", &SetSpriteColor::spriteColors), assetPath("spriteNames", &SetSpriteColor::spriteNames));
    ComponentRegistry::Register<SpriteHelper>("SpriteHelper");
    // Offsets and sizes are given per side, so left, right, top and bottom can each be set on
    // their own.
    ComponentRegistry::Register<SlotRenderer>(
        "SlotRenderer", field("rewriteMaterial", &SlotRenderer::rewriteMaterial),
        field("cornerRadius", &SlotRenderer::cornerRadius), field("offsetLeft", &SlotRenderer::offsetLeft),
        field("offsetRight", &SlotRenderer::offsetRight), field("offsetTop", &SlotRenderer::offsetTop),
        field("offsetBottom", &SlotRenderer::offsetBottom), field("sizeLeft", &SlotRenderer::sizeLeft),
        field("sizeRight", &SlotRenderer::sizeRight), field("sizeTop", &SlotRenderer::sizeTop),
        field("sizeBottom", &SlotRenderer::sizeBottom));
    // No members are offered for the mesh filter, so its mesh has to be supplied by code.
    ComponentRegistry::Register<engine::MeshFilter>("MeshFilter");
    ComponentRegistry::Register<engine::MeshRenderer>(
        "MeshRenderer", sortingLayerField("sortingLayer", &engine::MeshRenderer::sortingLayer),
        field("sortingOrder", &engine::MeshRenderer::sortingOrder));
    ComponentRegistry::Register<Slot>("Slot", field("highlight", &Slot::highlight), field("gravity", &Slot::gravity));
    // These members hold the tuning values for chip movement, explosions and mixing, so they can
    // be changed in data without touching code. The string "chip_start_velosity" must keep this
    // exact spelling to go on matching existing data.
    ComponentRegistry::Register<Project>(
        "Project", field("chip_acceleration", &Project::chip_acceleration),
        field("chip_max_velocity", &Project::chip_max_velocity),
        field("chip_start_velosity", &Project::chip_start_velosity),
        field("explosion_multiplier", &Project::explosion_multiplier), field("slot_offset", &Project::slot_offset),
        field("chip_mix_turnbig_time", &Project::chip_mix_turnbig_time),
        field("chip_mix_turnbig_gap", &Project::chip_mix_turnbig_gap),
        field("chip_mix_waiting_time", &Project::chip_mix_waiting_time));
}

}  // namespace Vexmor::GameCore
