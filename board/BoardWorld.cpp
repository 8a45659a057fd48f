/*
 * Creates the object tree of a board under one World object, so that a parent given in the options
 * carries the board along. Build derives the centre and half extent of the tiles first, because
 * the ground, the pawn container, the camera rig and the minigame poses are all placed from them.
 * It returns pointers to the parts that the caller wires up. BuildPawn works apart from Build and
 * takes its slot from the children its parent already has.
 */
#include "board/BoardWorld.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "board/MatchUIOnWorldTransform.h"
#include "board/PathFinder.h"
#include "board/Pawn.h"
#include "board/Tile.h"
#include "board/TouchCamera.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using engine::GameObject;
using engine::QuadRenderer;

namespace {
namespace P = WidgetPalette;

// Draw layers of the flat and standing pieces.
constexpr int kGroundOrder = -3, kFlatSceneryOrder = -2, kTrailOrder = -1, kTileOrder = 0, kStandingOrder = 1,
              kBadgeOrder = 2;

// Returns the quad so that the caller can set what differs from piece to piece, such as
// subdivisions or billboarding.
QuadRenderer& Quad(GameObject& object, const std::string& sprite, glm::vec2 size, int order) {
    auto& quad = object.AddComponent<QuadRenderer>();
    quad.sprite = engine::Resources::LoadSprite(sprite);
    quad.size = size;
    quad.sortingOrder = order;
    return quad;
}

// The second number of a board pair is z, and y is up: (2, 5) at height -0.01 becomes (2, -0.01,
// 5).
glm::vec3 OnBoard(glm::vec2 p, float height = 0.0f) { return {p.x, height, p.y}; }

void BuildTrails(const BoardData& board, GameObject& parent) {
    std::set<std::pair<int, int>> done;
    for (int i = 0; i < static_cast<int>(board.tiles.size()); ++i)
        for (int j : board.tiles[static_cast<std::size_t>(i)].connectedTiles) {
            // Links 1 to 4 and 4 to 1 both give the key (1, 4), so a link listed at both ends gets
            // one trail. The key holds references to i and j, so it must not outlive them.
            const auto key = std::minmax(i, j);
            if (!done.insert(key).second) continue;
            const glm::vec2 a = board.tiles[static_cast<std::size_t>(i)].position;
            const glm::vec2 b = board.tiles[static_cast<std::size_t>(j)].position;
            // d.y is the step along z. A positive turn about y swings the x axis towards negative
            // z, hence the minus sign in the angle below: d = (0, 2) gives -90 degrees, which lays
            // the quad's x along positive z.
            const glm::vec2 d = b - a;
            GameObject& trail = GameObject::Create("Trail " + std::to_string(key.first) + "-" + std::to_string(key.second),
                                                   &parent);
            trail.transform().SetLocalPosition(OnBoard((a + b) * 0.5f, -0.01f));
            // The quad's own x runs along the trail.
            trail.transform().SetLocalRotation(glm::angleAxis(std::atan2(-d.y, d.x), glm::vec3(0, 1, 0)));
            // The extra 0.2 carries the trail 0.1 past both tile centres, where the tiles cover
            // its ends. At the default tile size of 1.1 it is 0.462 wide.
            Quad(trail, "sprite_board_trail", {glm::length(d) + 0.2f, board.tileSize * 0.42f}, kTrailOrder).subdivisions = 1;
        }
}

void BuildScenery(const BoardData& board, GameObject& parent, bool flat) {
    int n = 0;
    for (const BoardSceneryData& piece : board.scenery) {
        // Skipped pieces are not counted in n, so the numbers in the object names depend on
        // whether the flat art is built.
        if (!piece.standing && !flat) continue;
        std::string name = piece.sprite;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The prefix is 15 characters long, the same number that substr cuts off.
        if (name.rfind("sprite_scenery_", 0) == 0) name = name.substr(15);
        GameObject& object = GameObject::Create("Scenery " + std::to_string(++n) + " " + name, &parent);
        // The heights follow the draw layers: ground -0.03, flat scenery -0.015, trails -0.01,
        // tiles 0. Change one only together with its sorting order.
        object.transform().SetLocalPosition(OnBoard(piece.position, piece.standing ? 0.0f : -0.015f));
        auto& quad = Quad(object, piece.sprite, piece.size, piece.standing ? kStandingOrder : kFlatSceneryOrder);
        quad.billboard = piece.standing;
        quad.standing = piece.standing;
        quad.subdivisions = 1;
    }
}

// Works in two passes and expects out to be empty on entry, because the second pass uses tile
// numbers as indexes into it.
void BuildTiles(const BoardData& board, GameObject& parent, GameObject& labelParent, std::vector<Tile*>& out) {
    const auto math = engine::Resources::LoadSprite("sprite_tile_math");
    const auto language = engine::Resources::LoadSprite("sprite_tile_language");
    const auto wo = engine::Resources::LoadSprite("sprite_tile_wo");
    const auto french = engine::Resources::LoadSprite("sprite_tile_french");
    const auto bonus = engine::Resources::LoadSprite("sprite_tile_bonus");
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        GameObject& object = GameObject::Create("Tile " + std::to_string(i), &parent);
        object.transform().SetLocalPosition(OnBoard(board.tiles[i].position));
        auto& quad = object.AddComponent<QuadRenderer>();
        quad.size = {board.tileSize, board.tileSize};
        quad.sortingOrder = kTileOrder;
        quad.subdivisions = 1;  // small enough to stay straight under the tilt
        auto& tile = object.AddComponent<Tile>();
        tile.tileRenderer = &quad;
        tile.mathMaterial = math;
        tile.languageMaterial = language;
        tile.woMaterial = wo;
        tile.frenchMaterial = french;
        tile.bonusMaterial = bonus;
        tile.SetMaterial(QuestionCourse::Math);

        // The label starts empty and lives in the interface tree, not under the tile, so it does
        // not inherit the tile's position. The follow component below ties the two together.
        engine::Text& label = WidgetFactory::Label(labelParent, "Bonus " + std::to_string(i), "", 44, P::DeepOrange,
                                                   engine::TextAnchor::MiddleCenter, true);
        label.SetShadow({0, 2}, engine::Color::White().WithAlpha(0.9f));
        WidgetFactory::Rect(label.gameObject()).SetSize({90, 70});
        auto& follow = label.gameObject().AddComponent<MatchUIOnWorldTransform>();
        follow.target = &object;
        tile.bonusText = &label;
        out.push_back(&tile);
    }
    // Links become pointers only now, since a tile may link to one with a higher number, which did
    // not exist yet during the first pass.
    for (std::size_t i = 0; i < board.tiles.size(); ++i)
        for (int j : board.tiles[i].connectedTiles) out[i]->connectedTiles.push_back(out[static_cast<std::size_t>(j)]);
}

// A camera pose before a minigame: where the camera goes and what it looks at.
GameObject& Pose(const std::string& name, GameObject& parent, glm::vec3 from, glm::vec3 at) {
    GameObject& pose = GameObject::Create(name, &parent);
    pose.transform().SetPosition(from);
    // The view serves only to work out the rotation that looks from one point to the other; no
    // camera is added to the pose.
    engine::CameraView view;
    view.position = from;
    view.LookAt(at);
    pose.transform().SetRotation(view.Rotation());
    return pose;
}
} // namespace

BoardWorld BoardWorld::Build(const BoardData& board, GameObject& labelParent, const Options& options) {
    engine::Engine::SetClearColor(engine::Color::FromHex(0x4FB8E0));
    BoardWorld out;
    GameObject& world = GameObject::Create("World", options.parent);
    out.world = &world;
    const glm::vec2 centre = board.Centre();
    const glm::vec2 half = board.HalfExtent();

    if (options.flatArt && !board.groundSprite.empty()) {
        GameObject& ground = GameObject::Create("Ground", &world);
        ground.transform().SetLocalPosition(OnBoard(centre, -0.03f));
        // A width above zero selects the board's own size. Otherwise the tiles' box grows by 2.5
        // on every side: a half extent of (4, 3) gives 13 by 11.
        const glm::vec2 size = board.groundSize.x > 0 ? board.groundSize : (half + glm::vec2(2.5f)) * 2.0f;
        // The ground is far larger than a tile, so it is cut finer to stay straight under the
        // tilt.
        Quad(ground, board.groundSprite, size, kGroundOrder).subdivisions = 8;
    }
    if (options.flatArt) BuildTrails(board, GameObject::Create("Trails", &world));
    BuildTiles(board, GameObject::Create("Tiles", &world), labelParent, out.tiles);
    BuildScenery(board, GameObject::Create("Scenery", &world), options.flatArt);

    GameObject& pawns = GameObject::Create("Pawns", &world);
    // The local positions of the pawns therefore count from the middle of the board, not from the
    // World object's origin.
    pawns.transform().SetLocalPosition(OnBoard(centre));
    out.playerContainer = &pawns;

    GameObject& finder = GameObject::Create("PathFinder", &world);
    finder.AddComponent<PathFinder>();

    // The rig is a pivot on the board looking straight down; the camera hangs
    // behind and above it, tilted, and looks at the pivot.
    if (options.cameraRig) {
        const float tanHalf = std::tan(glm::radians(kFieldOfView * 0.5f));
        // Half the tiles' depth plus 1.6 tiles fills half the visible height, with 12 percent to
        // spare. For a half depth of 3 and tiles of 1.1 that is 4.76 / 0.364 * 1.12, about 14.6.
        // The tilt is not part of this sum.
        const float distance = (half.y + board.tileSize * 1.6f) / tanHalf * 1.12f;
        GameObject& rig = GameObject::Create("CameraRig", &world);
        rig.transform().SetLocalPosition(OnBoard(centre));
        // After this turn the rig's local y runs along the board's positive z and its local z
        // points down, so the camera offsets below read as right, ahead and depth.
        rig.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        GameObject& cam = GameObject::Create("Main Camera", &rig);
        // At 38 degrees a distance of 10 puts the camera about 6.2 back and 7.9 up from the point
        // it aims at.
        const float tilt = glm::radians(kTiltDegrees);
        // It aims a little ahead of and to the right of the pivot, so that the
        // active pawn stands left of the middle, clear of the wheel, with the
        // board it walks onto ahead of it.
        cam.transform().SetLocalPosition(glm::vec3(kAimRight, kAimAhead, 0.0f) +
                                         glm::vec3(0.0f, -distance * std::sin(tilt), -distance * std::cos(tilt)));
        // Turning by minus the tilt makes the view direction (0, sin, cos) in the rig's space, the
        // exact reverse of the offset above. Both must use the same angle, or the camera no longer
        // looks at its aim point.
        cam.transform().SetLocalRotation(glm::angleAxis(-tilt, glm::vec3(1, 0, 0)));
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.fieldOfView = kFieldOfView;
        // Pans follow the finger: half the visible height at the pivot.
        camera.orthographicSize = distance * tanHalf;
        // A sibling of the rig rather than its child, so moving the rig does not carry the target
        // along.
        GameObject& target = GameObject::Create("CameraTarget", &world);
        auto& rigCamera = rig.AddComponent<TouchCamera>();
        rigCamera.cam = &camera;
        rigCamera.cameraTarget = &target;
        rigCamera.moveSpeed = 1.0f;
        // The limits span the tile positions: centre 5 and half extent 5 give 0 to 10. The y
        // limits come from the board's z.
        rigCamera.xBoundaries = {centre.x - half.x, centre.x + half.x};
        rigCamera.yBoundaries = {centre.y - half.y, centre.y + half.y};
        rigCamera.perspectiveZoomMin = 18.0f;
        rigCamera.perspectiveZoomMax = 55.0f;
        out.touchCamera = &rigCamera;
    }

    const glm::vec3 mid = OnBoard(centre);
    // The cannon pose stands 5 units in front of the near tiles, the fish pose 3 units to the left
    // of the board, and the squid pose just past the middle, looking out over the far edge. They
    // are made even without a camera rig.
    out.cannonTarget = &Pose("CannonTarget", world, mid + glm::vec3(0, 3.2f, -half.y - 5.0f), mid + glm::vec3(0, 0, 1.5f));
    out.fishTarget = &Pose("FishTarget", world, mid + glm::vec3(-half.x - 3.0f, 2.6f, 0), mid + glm::vec3(-2.0f, 0, 2.5f));
    out.squidTarget = &Pose("SquidTarget", world, mid + glm::vec3(0, 2.4f, 1.0f), mid + glm::vec3(0, 0, half.y + 6.0f));
    return out;
}

GameObject& BoardWorld::BuildPawn(GameObject* parent) {
    // The count must be read before the new pawn is created under the parent. Two children already
    // there give slot 2 and sprite_pawn_3, a fifth pawn wraps round to slot 0, and so does a pawn
    // without a parent. Other objects in the container would shift the colours.
    const std::size_t slot = parent ? parent->childCount() % 4 : 0;
    GameObject& object = GameObject::Create("Pawn " + std::to_string(slot + 1), parent);
    auto& body = object.AddComponent<QuadRenderer>();
    body.sprite = engine::Resources::LoadSprite("sprite_pawn_" + std::to_string(slot + 1));
    body.size = {0.62f, 0.87f};
    body.billboard = body.standing = true;
    body.sortingOrder = kStandingOrder;
    body.subdivisions = 1;
    GameObject& badge = GameObject::Create("Picture", &object);
    badge.transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    // The quad gets no sprite here; it is handed to the pawn through playerImages.
    auto& picture = badge.AddComponent<QuadRenderer>();
    picture.size = {0.72f, 0.72f};
    picture.billboard = picture.standing = true;
    picture.sortingOrder = kBadgeOrder;
    picture.subdivisions = 1;
    // Added ahead of the Pawn setup, which fetches it again with GetComponent.
    object.AddComponent<engine::Animator>();
    auto& pawn = object.AddComponent<Pawn>();
    pawn.playerImages.emplace_back(&picture);
    pawn.animator = object.GetComponent<engine::Animator>();
    pawn.bonusTileClip = engine::Resources::LoadClip("Audio/bonus_tile");
    return object;
}
