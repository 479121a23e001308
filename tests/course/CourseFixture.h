#pragma once

#include <string>

#include "course/EnemyHealth.h"
#include "course/Healthbar.h"
#include "course/moneyadd.h"
#include "level/LevelFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"
#include "support/CaseName.h"

namespace ringroad {

// A level with the player's vehicle carrying its pickups and health, opponents carrying theirs
// with the bar where crashes look for it, and course objects by tag. Contacts are handed to the
// components as the physics would, so the rules are tried without driving.
class CourseFixture : public LevelFixture {
 protected:
  void SetUp() override {
    Load();
    engine->BeginConstruction();
    GameObject* bar = GameObject::Create("PlayerFILLINGBAR");
    playerBar = bar->AddComponent<Image>();
    player = GameObject::Create("Player car");
    player->SetTag("Player");
    playerSpeed = player->AddComponent<VehicleController>();
    pickups = player->AddComponent<moneyadd>();
    pickups->coins = Widget("Coin text");
    for (int i = 0; i < 6; ++i) pickups->particl.emplace_back(Panel("Effect " + std::to_string(i)));
    for (int i = 0; i < 4; ++i)
      pickups->randomtextp.emplace_back(Panel("Praise " + std::to_string(i)));
    health = player->AddComponent<Healthbar>();
    health->healthbar = bar;
    health->healthFactor = 0.5f;
    health->coins = pickups->coins;
    health->BrokenCar = Template("Wreck", "Untagged");
    body = Part(player, "Player");
    nose = Part(player, "PlayerF");
    engine->EndConstruction();
    engine->Frame(kFrame);
  }

  Prefab Template(std::string name, std::string tag) {
    Prefab made;
    made.name = name;
    made.build = [name, tag] {
      GameObject* object = GameObject::Create(name);
      object->SetTag(tag);
      return object;
    };
    return made;
  }

  // A collider of the vehicle, tagged as the crash rules read them.
  static Collider* Part(GameObject* vehicle, const std::string& tag) {
    GameObject* part = GameObject::Create(tag + " collider", vehicle);
    part->SetTag(tag);
    return part->AddComponent<BoxCollider>();
  }

  // A course object the player can drive into.
  static Collider* Thing(const std::string& tag) {
    GameObject* object = GameObject::Create(tag);
    object->SetTag(tag);
    auto* collider = object->AddComponent<BoxCollider>();
    collider->isTrigger = true;
    return collider;
  }

  struct Opponent {
    GameObject* root;
    EnemyHealth* health;
    VehicleController* speed;
    Image* bar;
    Collider* body;
    Collider* nose;
  };

  // An opponent with its bar at its first child's first child's first child.
  Opponent MakeOpponent(float healthFactor = 0.5f) {
    engine->BeginConstruction();
    GameObject* root = GameObject::Create("Opponent");
    root->SetTag("Enemy");
    GameObject* barRoot = GameObject::Create("Bar", root);
    GameObject* frame = GameObject::Create("Frame", barRoot);
    GameObject* fill = GameObject::Create("Fill", frame);
    Opponent made{root,
                  root->AddComponent<EnemyHealth>(),
                  root->AddComponent<VehicleController>(),
                  fill->AddComponent<Image>(),
                  Part(root, "Enemy"),
                  Part(root, "EnemyF")};
    made.health->healthbar = fill;
    made.health->healthFactor = healthFactor;
    made.health->BrokenCar = Template("Wreck", "Wreck");
    engine->EndConstruction();
    engine->Frame(kFrame);
    return made;
  }

  // The contact as one side hears it.
  static Collision Crash(Collider* own, Collider* other) {
    Collision collision;
    collision.gameObject = &other->gameObject();
    collision.collider = other;
    collision.contacts.push_back({Vector3(0.0f), Vector3(0, 0, 1), own, other, 0});
    return collision;
  }

  // Both of the vehicle's components hear a trigger, as the physics tells them.
  void Touch(Collider* thing) {
    pickups->OnTriggerEnter(*thing);
    health->OnTriggerEnter(*thing);
  }

  int Coins() const { return PlayerPrefs::GetInt(kCoins); }

  GameObject* player = nullptr;
  VehicleController* playerSpeed = nullptr;
  moneyadd* pickups = nullptr;
  Healthbar* health = nullptr;
  Image* playerBar = nullptr;
  Collider* body = nullptr;
  Collider* nose = nullptr;
};

}  // namespace ringroad
