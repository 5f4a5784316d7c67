/*
 * Keeps a Box2D world in line with the engine's bodies and colliders. Each registered component
 * gets a state that links it to its Box2D body or fixtures and remembers the last seen pose, so a
 * differing transform means code moved the object. A step rebuilds changed colliders, pushes
 * transforms in, simulates, writes the results back, scans for overlaps Box2D does not report, and
 * then sends contact reports. SyncTransforms does just the rebuilding and pushing. The contact
 * listener and the scan both feed the contact tracker, which decides what is reported.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/TransformSync.h"
#include "engine/physics2d/Box2DConvert.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::physics2d {
namespace {

using physics::LayerCollisionMatrix;
using physics::PhysicsSettings;

// A resting body's height is held when a step moves it along gravity by no more than this.
constexpr float kRestTolerance = 1e-4f;
// How much a contact normal must point against gravity to count as standing on something.
constexpr float kStandingCosine = 0.5f;

// The angle is that of the turned x axis seen in the xy plane, in radians: a quarter turn about z
// gives pi/2, while a turn about x gives 0.
float AngleOf(const glm::quat& rotation) {
  const glm::vec3 x = rotation * glm::vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Scaling the rotation's columns and then setting the last one gives translation times rotation
// times scale, so a point is scaled first and moved last.
glm::mat4 LocalMatrix(const Transform& node) {
  glm::mat4 local = glm::mat4_cast(node.localRotation());
  local[0] *= node.localScale().x;
  local[1] *= node.localScale().y;
  local[2] *= node.localScale().z;
  local[3] = glm::vec4(node.localPosition(), 1);
  return local;
}

}  // namespace

// Box2D calls these while it steps (and while shapes are destroyed): they only count.
class Physics2DWorld::ContactEvents final : public b2ContactListener {
 public:
  explicit ContactEvents(ContactTracker2D& contacts) : contacts_(contacts) {}
  void BeginContact(b2Contact* contact) override {
    const Collider2DState* a = StateOf(contact->GetFixtureA());
    const Collider2DState* b = StateOf(contact->GetFixtureB());
    if (a && b) contacts_.Begin(*a, *b, *contact);
  }
  // Also reached when Detach destroys a touching fixture, so the collider states on both sides
  // must still be alive then.
  void EndContact(b2Contact* contact) override {
    const Collider2DState* a = StateOf(contact->GetFixtureA());
    const Collider2DState* b = StateOf(contact->GetFixtureB());
    if (a && b) contacts_.End(*a, *b);
  }

 private:
  ContactTracker2D& contacts_;
};

class Physics2DWorld::LayerFilter final : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
    const Collider2DState* a = StateOf(fixtureA);
    const Collider2DState* b = StateOf(fixtureB);
    if (!a || !b) return true;
    // Shapes carried by the same body do not collide with each other, whatever the layer matrix
    // says.
    if (a->owner && a->owner == b->owner) return false;
    return LayerCollisionMatrix::Collides(a->layer, b->layer);
  }
};

Physics2DWorld::Physics2DWorld()
    : world_(std::make_unique<b2World>(ToB2(PhysicsSettings::Current().gravity2D))),
      events_(std::make_unique<ContactEvents>(contacts_)),
      filter_(std::make_unique<LayerFilter>()) {
  // Box2D keeps plain pointers to the listener and the filter, so both must live as long as the
  // world uses them.
  world_->SetContactListener(events_.get());
  world_->SetContactFilter(filter_.get());
  world_->SetAllowSleeping(true);
  matrixVersion_ = LayerCollisionMatrix::version();
}

Physics2DWorld::~Physics2DWorld() {
  world_->SetContactListener(nullptr);
  contacts_.Clear();
  // Components hold plain pointers to their states; these are cleared before the states are freed.
  for (auto& collider : colliders_) collider->component->SetState(nullptr);
  for (auto& body : bodies_) body->component->SetState(nullptr);
  colliders_.clear();
  bodies_.clear();
  world_.reset();
}

// --- registration ---------------------------------------------------------------------------

void Physics2DWorld::Add(Rigidbody2D& component) {
  if (component.state()) return;
  auto state = std::make_unique<Body2DState>();
  state->component = &component;
  // Bodies and colliders draw from the same counter, so a serial names one registration. Contact
  // pairs are keyed and ordered by it.
  state->serial = nextSerial_++;
  const Transform& transform = component.transform();
  state->seenPosition = transform.position();
  state->seenRotation = transform.rotation();
  b2BodyDef definition;
  definition.type = ToB2(component.bodyType());
  definition.position = b2Vec2(state->seenPosition.x, state->seenPosition.y);
  definition.angle = AngleOf(state->seenRotation);
  definition.linearVelocity = ToB2(component.velocity());
  definition.angularVelocity = glm::radians(component.angularVelocity());
  // The state is allocated on its own, so this address stays valid when the list of states grows.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(state.get());
  state->body = world_->CreateBody(&definition);
  component.SetState(state.get());
  bodies_.push_back(std::move(state));
  // Colliders already registered may belong to the new body; they look up their owner again at the
  // next refresh.
  owners_.BodiesChanged();
}

void Physics2DWorld::Remove(Rigidbody2D& component) { Unregister(component); }

void Physics2DWorld::Discard(Rigidbody2D& component) { Unregister(component); }

// The body's colliders stay and become static; their contacts carry on or end by the next step.
void Physics2DWorld::Unregister(Rigidbody2D& component) {
  Body2DState* body = component.state();
  if (!body) return;
  for (auto& collider : colliders_) {
    if (collider->resolvedOwner == body) collider->resolvedOwner = nullptr;
    if (collider->owner != body) continue;
    // Fixtures must go before the body does: destroying a Box2D body frees its fixtures and would
    // leave the collider with dangling pointers. The next refresh attaches the collider again.
    Detach(*collider);
    collider->owner = nullptr;
  }
  owners_.BodiesChanged();
  WakeTouching(*body->body);
  world_->DestroyBody(body->body);
  component.SetState(nullptr);
  std::erase_if(bodies_, [&](const auto& state) { return state.get() == body; });
}

void Physics2DWorld::Add(Collider2D& component) {
  if (component.state()) return;
  auto state = std::make_unique<Collider2DState>();
  state->component = &component;
  state->serial = nextSerial_++;
  state->layer = component.sceneObject().layer();
  Collider2DState* raw = state.get();
  component.SetState(raw);
  colliders_.push_back(std::move(state));
  // The owner is looked up and the shapes are built at once, so the collider has its fixtures
  // before the next step.
  raw->resolvedOwner = physics::FindOwningBody<Rigidbody2D>(component.transform());
  Refresh(*raw);
}

void Physics2DWorld::Remove(Collider2D& component) {
  if (!component.state()) return;
  // Exits go out while the collider is still registered. The end calls that Detach then causes
  // find no pair and are ignored.
  contacts_.Forget(component.state()->serial);
  Unregister(component);
}

void Physics2DWorld::Discard(Collider2D& component) {
  if (!component.state()) return;
  contacts_.Drop(component.state()->serial);
  Unregister(component);
}

void Physics2DWorld::Unregister(Collider2D& component) {
  Collider2DState* collider = component.state();
  // Checked again because an exit callback in Remove may already have unregistered this collider.
  if (!collider) return;
  // Destroying fixtures calls the contact listener, which reads this state, so it must come before
  // the state is erased.
  Detach(*collider);
  component.SetState(nullptr);
  std::erase_if(colliders_, [&](const auto& state) { return state.get() == collider; });
}

// --- colliders --------------------------------------------------------------------------------

void Physics2DWorld::RefreshColliders() {
  const uint64_t version = LayerCollisionMatrix::version();
  const bool refilter = version != matrixVersion_;
  matrixVersion_ = version;
  // Walking up the hierarchy for each collider's owner is done just when the ownership tracker
  // says something may have changed.
  const bool resolve = owners_.TakeChanges();
  for (auto& collider : colliders_) {
    if (resolve) collider->resolvedOwner = physics::FindOwningBody<Rigidbody2D>(collider->component->transform());
    Refresh(*collider);
    // A changed layer matrix affects existing contacts as well as new ones, so each fixture is put
    // through the filter again.
    if (refilter)
      for (b2Fixture* fixture : collider->fixtures) fixture->Refilter();
  }
}

void Physics2DWorld::Refresh(Collider2DState& state) {
  const Collider2D& collider = *state.component;
  const Transform& transform = collider.transform();
  Body2DState* owner = state.resolvedOwner;
  const bool trigger = collider.isTrigger();
  const int layer = collider.sceneObject().layer();
  // Without an owner the collider's own static body carries position and rotation, leaving just
  // the scale to bake into the shapes.
  const glm::mat4 mapping = owner ? MappingInOwner(collider, *owner) : glm::scale(glm::mat4(1), transform.lossyScale());
  if (!state.placed || owner != state.owner || trigger != state.trigger || mapping != state.builtMapping ||
      collider.shapeVersion() != state.builtVersion) {
    // Detach works through the old owner, so it must run before the new one is stored. Shapes,
    // trigger flag and mapping are fixed when fixtures are made, hence the full rebuild.
    Detach(state);
    state.owner = owner;
    state.trigger = trigger;
    state.layer = layer;
    state.builtMapping = mapping;
    state.builtVersion = collider.shapeVersion();
    Attach(state);
    return;
  }
  if (layer != state.layer) {
    // Contacts made under the old layer are checked again at the next step.
    state.layer = layer;
    for (b2Fixture* fixture : state.fixtures) fixture->Refilter();
  }
}

// From the local placements between collider and body: bit for bit stable while the body moves.
glm::mat4 Physics2DWorld::MappingInOwner(const Collider2D& collider, const Body2DState& owner) const {
  const Transform& ownerTransform = owner.component->transform();
  glm::mat4 placement(1);
  for (const Transform* node = &collider.transform(); node && node != &ownerTransform; node = node->parent())
    placement = LocalMatrix(*node) * placement;
  // Box2D bodies have no scale, so the owner's is baked in last: a child at local x = 1 under an
  // owner scaled by 2 lands at x = 2.
  return glm::scale(glm::mat4(1), ownerTransform.lossyScale()) * placement;
}

void Physics2DWorld::Attach(Collider2DState& state) {
  // Set even when no shape results, so an empty collider is not rebuilt at each refresh, but waits
  // for a change.
  state.placed = true;
  std::vector<std::unique_ptr<b2Shape>> shapes;
  state.component->BuildShapes(state.builtMapping, shapes);
  if (shapes.empty()) return;
  b2Body* body = nullptr;
  if (state.owner) {
    body = state.owner->body;
    // New fixtures change the mass Box2D computes; ApplyMass must restore the component's value
    // before the next step.
    state.owner->massDirty = true;
  } else {
    const Transform& transform = state.component->transform();
    // Recording the pose here keeps PushStandalones from taking the placement for a move by code.
    state.seenPosition = transform.position();
    state.seenRotation = transform.rotation();
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = b2Vec2(state.seenPosition.x, state.seenPosition.y);
    definition.angle = AngleOf(state.seenRotation);
    state.ownBody = world_->CreateBody(&definition);
    body = state.ownBody;
  }
  for (const auto& shape : shapes) {
    b2FixtureDef definition;
    definition.shape = shape.get();
    definition.isSensor = state.trigger;
    // The body's mass is set as a whole; shapes only share it out by area. Triggers weigh nothing.
    definition.density = state.trigger ? 0.f : 1.f;
    definition.friction = state.component->friction();
    definition.restitution = state.component->bounciness();
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&state);
    // Box2D clones the shape, so the local list may free its copies on return.
    state.fixtures.push_back(body->CreateFixture(&definition));
  }
}

void Physics2DWorld::Detach(Collider2DState& state) {
  if (b2Body* body = state.body()) {
    for (b2Fixture* fixture : state.fixtures) {
      // The bodies in contact are woken first, while the contact list still names them.
      WakeTouching(*body, fixture);
      body->DestroyFixture(fixture);
    }
    if (state.owner) state.owner->massDirty = true;
  }
  state.fixtures.clear();
  if (state.ownBody) {
    world_->DestroyBody(state.ownBody);
    state.ownBody = nullptr;
  }
  state.placed = false;
}

// Wakes the bodies at the other end of this body's contacts, or of one fixture's contacts when it
// is given. The list also holds pairs whose bounds merely overlap, so near neighbours may wake
// too.
void Physics2DWorld::WakeTouching(b2Body& body, const b2Fixture* only) {
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
    const b2Contact* contact = edge->contact;
    if (only && contact->GetFixtureA() != only && contact->GetFixtureB() != only) continue;
    edge->other->SetAwake(true);
  }
}

// Tells which colliders the overlap scan starts from: those on kinematic bodies, and static ones
// that code has moved. A dynamic body is not a mover here, since Box2D reports its contacts.
bool Physics2DWorld::IsMover(const Collider2DState& state) const {
  if (state.owner) {
    const b2BodyType type = state.owner->body->GetType();
    return type == b2_kinematicBody || (type == b2_staticBody && state.owner->movedByCode);
  }
  return state.movedByCode;
}

// --- bodies -----------------------------------------------------------------------------------

void Physics2DWorld::ApplySettings(Body2DState& state) {
  const Rigidbody2D& component = *state.component;
  state.appliedSettings = component.settingsVersion();
  b2Body& body = *state.body;
  const b2BodyType type = ToB2(component.bodyType());
  if (body.GetType() != type) {
    body.SetType(type);
    state.massDirty = true;
  }
  body.SetGravityScale(component.gravityScale());
  body.SetLinearDamping(component.drag());
  body.SetAngularDamping(component.angularDrag());
  if (body.IsFixedRotation() != component.freezeRotation()) body.SetFixedRotation(component.freezeRotation());
  // Changing the type or fixed rotation makes Box2D recompute mass from the fixtures, so the
  // wanted mass has to be applied afterwards.
  state.massDirty = true;
}

void Physics2DWorld::ApplyMass(Body2DState& state) {
  state.massDirty = false;
  b2Body& body = *state.body;
  if (body.GetType() != b2_dynamicBody) return;
  body.ResetMassData();
  b2MassData mass;
  body.GetMassData(&mass);
  const float wanted = state.component->mass();
  if (mass.mass > 0) {
    // Inertia grows in proportion to mass: if the shapes give mass 2 and 6 is wanted, it is
    // tripled.
    mass.I *= wanted / mass.mass;
  } else {
    // With no weighing shapes, such as triggers alone, the mass sits at the body's origin and
    // there is no rotational inertia.
    mass.center = b2Vec2(0, 0);
    mass.I = 0;
  }
  mass.mass = wanted;
  body.SetMassData(&mass);
}

void Physics2DWorld::PushBody(Body2DState& state, float dt, bool simulate) {
  Rigidbody2D& component = *state.component;
  Transform& transform = component.transform();
  // Settings come before mass because applying them marks the mass for renewal.
  if (state.appliedSettings != component.settingsVersion()) ApplySettings(state);
  if (state.massDirty) ApplyMass(state);
  b2Body& body = *state.body;
  const glm::vec3 position = transform.position();
  const glm::quat rotation = transform.rotation();
  // Exact comparison works because the seen pose is read back from the transform after each write,
  // so rounding inside the transform does not look like a move.
  if (position != state.seenPosition || rotation != state.seenRotation) {
    body.SetTransform(b2Vec2(position.x, position.y), AngleOf(rotation));
    if (body.GetType() == b2_dynamicBody)
      body.SetAwake(true);
    else {
      state.movedByCode = true;
      WakeTouching(body);
    }
    state.seenPosition = position;
    state.seenRotation = rotation;
  }
  // A plain sync leaves pending moves with the component, to be taken by the next real step.
  if (simulate) {
    const Rigidbody2D::PendingMove move = component.TakePendingMove();
    if (move.hasPosition || move.hasRotation) {
      // A half that was not requested keeps the body's present value, so a pure rotation does not
      // shift it.
      const b2Vec2 target = move.hasPosition ? ToB2(move.position) : body.GetPosition();
      const float angle = move.hasRotation ? glm::radians(move.rotation) : body.GetAngle();
      if (body.GetType() == b2_kinematicBody && dt > 0) {
        // Carried there by velocity, so the bodies in its way are pushed.
        state.moving = true;
        state.velocityBeforeMove = body.GetLinearVelocity();
        state.angularVelocityBeforeMove = body.GetAngularVelocity();
        state.targetPosition = target;
        state.targetAngle = angle;
        // Covering the distance in one step needs distance / dt: 0.1 units in 0.02 seconds is a
        // velocity of 5. FinishMoves restores the saved velocities.
        body.SetLinearVelocity((1.f / dt) * (target - body.GetPosition()));
        body.SetAngularVelocity((angle - body.GetAngle()) / dt);
      } else {
        body.SetTransform(target, angle);
        body.SetAwake(true);
        transform.SetPosition(glm::vec3(target.x, target.y, position.z));
        // Written just when a rotation was asked for; otherwise the object's tilt about x and y
        // would be lost.
        if (move.hasRotation) transform.SetRotation(AngleAxis(glm::degrees(angle), glm::vec3(0, 0, 1)));
        state.seenPosition = transform.position();
        state.seenRotation = transform.rotation();
      }
    }
  }
  // Taken after all moves by code, so PullBodies and HoldResting measure just what the simulation
  // did.
  state.stepStartPosition = body.GetPosition();
  state.stepStartAngle = body.GetAngle();
}

void Physics2DWorld::PushStandalones() {
  for (auto& state : colliders_) {
    // Colliders that move with a Rigidbody2D, or have no shapes, own no body and are skipped.
    if (!state->ownBody) continue;
    const Transform& transform = state->component->transform();
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    if (position == state->seenPosition && rotation == state->seenRotation) continue;
    WakeTouching(*state->ownBody);
    state->ownBody->SetTransform(b2Vec2(position.x, position.y), AngleOf(rotation));
    state->movedByCode = true;
    state->seenPosition = position;
    state->seenRotation = rotation;
  }
}

void Physics2DWorld::FinishMoves() {
  for (auto& state : bodies_) {
    if (!state->moving) continue;
    state->moving = false;
    // Exactly where it was sent, and back to the velocity it had of its own.
    b2Body& body = *state->body;
    // Must precede PullBodies, which copies the body's pose to the transform; the target is then
    // free of integration rounding.
    body.SetTransform(state->targetPosition, state->targetAngle);
    body.SetLinearVelocity(state->velocityBeforeMove);
    body.SetAngularVelocity(state->angularVelocityBeforeMove);
  }
}

// Undoes tiny drift along the stronger gravity axis for a body standing on something. From y = 1
// to 0.99995 the change is within the tolerance, so y returns to 1; a drop of 0.001 is kept. The
// position is changed in place for PullBodies to write.
void Physics2DWorld::HoldResting(Body2DState& state, b2Vec2& position) {
  const glm::vec2 gravity = PhysicsSettings::Current().gravity2D * state.body->GetGravityScale();
  if (gravity == glm::vec2(0)) return;
  const bool vertical = std::abs(gravity.y) >= std::abs(gravity.x);
  float& along = vertical ? position.y : position.x;
  const float start = vertical ? state.stepStartPosition.y : state.stepStartPosition.x;
  if (along == start || std::abs(along - start) > kRestTolerance) return;
  const glm::vec2 up = -glm::normalize(gravity);
  bool standing = false;
  for (b2ContactEdge* edge = state.body->GetContactList(); edge && !standing; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (!contact->IsTouching() || !contact->IsEnabled() || contact->GetFixtureA()->IsSensor() ||
        contact->GetFixtureB()->IsSensor())
      continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal runs from fixture A to B: towards this body when it is B.
    const float sign = contact->GetFixtureB()->GetBody() == state.body ? 1.f : -1.f;
    // The normal towards this body must lie within 60 degrees of straight up, so a wall contact
    // does not hold it.
    standing = sign * glm::dot(ToGlm(manifold.normal), up) > kStandingCosine;
  }
  if (!standing) return;
  along = start;
  state.body->SetTransform(position, state.body->GetAngle());
  // Speed along the held axis is cleared along with the drift; motion on the other axis goes on.
  b2Vec2 velocity = state.body->GetLinearVelocity();
  (vertical ? velocity.y : velocity.x) = 0;
  state.body->SetLinearVelocity(velocity);
}

void Physics2DWorld::PullBodies() {
  for (auto& state : bodies_) {
    b2Body& body = *state->body;
    Transform& transform = state->component->transform();
    b2Vec2 position = body.GetPosition();
    // Also on the step Box2D puts it to sleep: that step moved it too.
    if (body.GetType() == b2_dynamicBody) HoldResting(*state, position);
    // Box2D knows nothing of depth, so z comes from the last seen pose.
    const float z = state->seenPosition.z;
    physics::WriteSimulatedPosition(transform, glm::vec3(state->stepStartPosition.x, state->stepStartPosition.y, z),
                                    glm::vec3(position.x, position.y, z));
    const float turned = body.GetAngle() - state->stepStartAngle;
    // Adding just the turn about the world's z axis keeps the object's other rotations. With no
    // turn the rotation is left untouched, bit for bit.
    if (turned != 0) transform.SetRotation(AngleAxis(glm::degrees(turned), glm::vec3(0, 0, 1)) * transform.rotation());
    state->seenPosition = transform.position();
    state->seenRotation = transform.rotation();
  }
}

// Box2D makes no contacts between two bodies that are both non-dynamic, so these pairs are found
// here: a bounds query picks candidates and an exact shape test confirms them.
void Physics2DWorld::ScanMoverOverlaps() {
  class Overlaps final : public b2QueryCallback {
   public:
    Overlaps(const Physics2DWorld& world, ContactTracker2D& contacts) : world_(world), contacts_(contacts) {}
    void Scan(Collider2DState& mover, b2Fixture& fixture, int32 child) {
      mover_ = &mover;
      fixture_ = &fixture;
      child_ = child;
      world_.world_->QueryAABB(this, fixture.GetAABB(child));
    }
    bool ReportFixture(b2Fixture* other) override {
      Collider2DState* state = StateOf(other);
      b2Body* otherBody = other->GetBody();
      // Returning true lets the query continue. Pairs with a dynamic body are left to the contact
      // listener.
      if (!state || state == mover_ || otherBody == fixture_->GetBody() || otherBody->GetType() == b2_dynamicBody)
        return true;
      if (!LayerCollisionMatrix::Collides(mover_->layer, state->layer)) return true;
      for (int32 i = 0; i < other->GetShape()->GetChildCount(); ++i) {
        if (b2TestOverlap(fixture_->GetShape(), child_, other->GetShape(), i, fixture_->GetBody()->GetTransform(),
                          otherBody->GetTransform())) {
          // This sets a flag, so two movers that find each other still make one pair.
          contacts_.ObserveOverlap(*mover_, *state);
          break;
        }
      }
      return true;
    }

   private:
    const Physics2DWorld& world_;
    ContactTracker2D& contacts_;
    Collider2DState* mover_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    int32 child_ = 0;
  };

  // Old flags are cleared first; a pair not seen in this scan then ends at the next report.
  contacts_.BeginOverlapScan();
  Overlaps overlaps(*this, contacts_);
  for (auto& state : colliders_) {
    if (state->fixtures.empty() || !IsMover(*state)) continue;
    for (b2Fixture* fixture : state->fixtures)
      for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
        overlaps.Scan(*state, *fixture, child);
  }
}

// --- stepping -------------------------------------------------------------------------------

void Physics2DWorld::Step(float dt) {
  const PhysicsSettings& settings = PhysicsSettings::Current();
  world_->SetGravity(ToB2(settings.gravity2D));
  // Owners and fixtures must be current before bodies are pushed, because PushBody applies the
  // mass they changed.
  RefreshColliders();
  for (auto& body : bodies_) PushBody(*body, dt, true);
  PushStandalones();
  world_->Step(dt, settings.velocityIterations2D, settings.positionIterations2D);
  FinishMoves();
  PullBodies();
  ScanMoverOverlaps();
  // Reporting comes last: listeners see the poses after the step, and the loops over bodies and
  // colliders are over, so callbacks may add or remove either.
  contacts_.Report();
}

void Physics2DWorld::SyncTransforms() {
  RefreshColliders();
  // The zero time step is not used, because no moves are carried out here. Nothing is simulated or
  // reported.
  for (auto& body : bodies_) PushBody(*body, 0, false);
  PushStandalones();
}

}  // namespace engine::physics2d
