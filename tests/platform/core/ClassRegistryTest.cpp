/*
 * Checks that components can be read, written and called by name through ClassRegistry. Garage,
 * Vehicle and Truck describe themselves in Reflect; the tests then look up a FieldInfo or
 * MethodInfo and work through Value objects, comparing the outcome with the real members. SetUp
 * adds a new Garage to a new object for each test, after the Engine member has been built. Static
 * fields and the settings of Time and Application are shared state that is not tied to that
 * object.
 */
#include "platform/core/ClassRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

class Garage : public Component {
  RINGROAD_CLASS(Garage)

  int coins = 0;
  float speed = 0;
  bool unlocked = false;
  std::string title = "Garage";
  Ref<GameObject> car;
  // The two defaults matter to other tests: they add up to the 300 that Total returns, and a
  // refused list must leave them as they are.
  std::vector<int> prices{100, 200};
  std::string lastSale;
  // Shared by all Garage objects and not restored by the fixture, so the 3 written in one test
  // stays for later tests in the same process.
  static inline int watchvideo = 0;

  // Records its arguments as text so that a test can see what arrived after conversion.
  // std::to_string prints a float with six decimals, so 3 passed as a discount shows up as
  // "3.000000".
  void Sell(int item, float discount, bool gift, std::string note) {
    lastSale = std::to_string(item) + " " + std::to_string(discount) + " " +
               (gift ? "gift " : "sale ") + note;
  }
  int Total() {
    int total = 0;
    for (int price : prices) total += price;
    return total;
  }
  static int Free() { return 0; }
  float fuel() const { return fuel_; }
  // Limits the amount to 0 up to 1, which lets a test tell a write through the setter from a
  // direct write: 5 is stored as 1.
  void SetFuel(float amount) { fuel_ = std::clamp(amount, 0.0f, 1.0f); }

  static void Reflect(ClassBuilder<Garage>& reg) {
    reg.Field("coins", &Garage::coins);
    reg.Field("speed", &Garage::speed);
    reg.Field("unlocked", &Garage::unlocked);
    reg.Field("title", &Garage::title);
    reg.Field("car", &Garage::car);
    reg.Field("prices", &Garage::prices);
    reg.Method("Sell", &Garage::Sell);
    reg.Method("Total", &Garage::Total);
    reg.StaticMethod("Free", &Garage::Free);
    reg.StaticField("watchvideo", &Garage::watchvideo);
    reg.Property("fuel", &Garage::fuel, &Garage::SetFuel);
    // The same getter under a second name but without a setter, which leaves the field's set empty
    // and makes it read only.
    reg.Property("fuelLeft", &Garage::fuel);
  }

 private:
  float fuel_ = 0.5f;
};

class ClassRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { garage = GameObject::Create("Garage")->AddComponent<Garage>(); }
  // Application's settings are static and outlive the fixture, so a frame rate set by one test is
  // reset here before the next.
  void TearDown() override { Application::Reset(); }

  // Throws instead of using ASSERT, which works only in functions returning void; googletest
  // reports the exception as a failure of the test.
  const FieldInfo& Field(const std::string& name) const {
    const FieldInfo* field = garage->classInfo().FindField(name);
    if (!field) throw std::logic_error("no field " + name);
    return *field;
  }
  // For classes with no object at hand, such as Time. The class name must be registered, since
  // Find returns null for an unknown one and the result is used directly.
  static const FieldInfo& Static(const char* className, const char* fieldName) {
    const FieldInfo* field = ClassRegistry::Instance().Find(className)->FindField(fieldName);
    if (!field) throw std::logic_error(std::string("no field ") + fieldName);
    return *field;
  }

  Engine engine;
  // Not owned by the fixture, and left dangling once a test destroys its object.
  Garage* garage = nullptr;
};

TEST_F(ClassRegistryTest, FieldsAreReadAndWrittenByName) {
  struct FieldCase {
    const char* name;
    Value written;
    ValueType type;
  };
  const FieldCase cases[] = {
      {"coins", 500, ValueType::kInt},
      {"speed", 2.5f, ValueType::kFloat},
      {"unlocked", true, ValueType::kBool},
      {"title", "Shop", ValueType::kString},
      {"prices", Value::List{Value(1), Value(2), Value(3)}, ValueType::kList},
  };
  for (const FieldCase& c : cases) {
    const FieldInfo& field = Field(c.name);
    EXPECT_EQ(field.type(), c.type) << c.name;
    EXPECT_FALSE(field.isStatic) << c.name;
    ASSERT_TRUE(field.set(garage, c.written)) << c.name;
    // Compared as formatted text, so one line serves numbers, strings and lists alike.
    EXPECT_EQ(FormatValue(field.get(garage)), FormatValue(c.written)) << c.name;
  }
  EXPECT_EQ(garage->coins, 500);
  EXPECT_EQ(garage->speed, 2.5f);
  EXPECT_TRUE(garage->unlocked);
  EXPECT_EQ(garage->title, "Shop");
  EXPECT_THAT(garage->prices, ::testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(Field("prices").elementType(), ValueType::kInt);
}

// Setters report a mismatch by returning false and write nothing. Conversion goes one way only: a
// whole number may fill a float, but 1.5 is not cut down to an int and 1 is not taken as true.
TEST_F(ClassRegistryTest, AValueOfTheWrongKindLeavesTheFieldAlone) {
  EXPECT_FALSE(Field("coins").set(garage, "lots"));
  EXPECT_FALSE(Field("coins").set(garage, 1.5f));
  EXPECT_FALSE(Field("unlocked").set(garage, 1));
  // The first element would fit, but the second does not, so the whole list is refused and no
  // partial result is left behind.
  EXPECT_FALSE(Field("prices").set(garage, Value::List{Value(1), Value("two")}));
  EXPECT_FALSE(Field("car").set(garage, static_cast<Object*>(garage)))
      << "a component is not a scene object";
  EXPECT_EQ(garage->coins, 0);
  EXPECT_FALSE(garage->unlocked);
  EXPECT_THAT(garage->prices, ::testing::ElementsAre(100, 200));

  ASSERT_TRUE(Field("speed").set(garage, 3)) << "a whole number is a fine decimal";
  EXPECT_EQ(garage->speed, 3.0f);
}

TEST_F(ClassRegistryTest, AReferenceFieldReadsAbsentOnceItsTargetIsDestroyed) {
  GameObject* car = GameObject::Create("Car");
  ASSERT_TRUE(Field("car").set(garage, static_cast<Object*>(car)));
  EXPECT_EQ(garage->car.Get(), car);
  EXPECT_EQ(FormatValue(Field("car").get(garage)), "Car");
  Object::Destroy(car);
  // Absent straight after Destroy, with no frame run in between.
  EXPECT_EQ(Field("car").get(garage).object(), nullptr);
  ASSERT_TRUE(Field("car").set(garage, static_cast<Object*>(nullptr)));
  EXPECT_FALSE(garage->car.alive());
}

TEST_F(ClassRegistryTest, OperationsAreCalledWithTheirArgumentsConverted) {
  const MethodInfo* sell = garage->classInfo().FindMethod("Sell");
  ASSERT_NE(sell, nullptr);
  std::vector<ValueType> types;
  for (const TypeDetail& param : sell->params) types.push_back(param.type);
  EXPECT_THAT(types, ::testing::ElementsAre(ValueType::kInt, ValueType::kFloat, ValueType::kBool,
                                            ValueType::kString));
  const ClassInfo& info = garage->classInfo();
  // The discount is passed as the whole number 3 and converted to the float that Sell declares.
  CallOperation(info, *sell, garage, {Value(2), Value(3), Value(true), Value("for Anna")});
  EXPECT_EQ(garage->lastSale, "2 3.000000 gift for Anna");

  // A call returns either a Value or an error string. std::get throws if it holds the other one,
  // so a refused call cannot pass unnoticed.
  const auto total = CallOperation(info, *info.FindMethod("Total"), garage, {});
  ASSERT_NE(std::get<Value>(total).As<int>(), nullptr);
  EXPECT_EQ(*std::get<Value>(total).As<int>(), 300);
  const MethodInfo* free = info.FindMethod("Free");
  EXPECT_TRUE(free->isStatic);
  // A static method needs no object, hence the null.
  EXPECT_EQ(*std::get<Value>(CallOperation(info, *free, nullptr, {})).As<int>(), 0);
}

TEST_F(ClassRegistryTest, PropertiesGoThroughTheirGetterAndSetter) {
  const FieldInfo& fuel = Field("fuel");
  EXPECT_EQ(*fuel.get(garage).As<float>(), 0.5f);
  // The write counts as accepted even though the setter stores 1 instead of 5; false is kept for
  // values of the wrong kind.
  ASSERT_TRUE(fuel.set(garage, 5.0f));
  EXPECT_EQ(garage->fuel(), 1.0f) << "the setter clamps";
  EXPECT_FALSE(fuel.set(garage, "full"));
  EXPECT_FALSE(Field("fuelLeft").set) << "no setter, read only";
}

TEST_F(ClassRegistryTest, StaticFieldsAndEngineSettingsNeedNoObject) {
  const FieldInfo& watchvideo = Field("watchvideo");
  EXPECT_TRUE(watchvideo.isStatic);
  ASSERT_TRUE(watchvideo.set(nullptr, 3));
  EXPECT_EQ(Garage::watchvideo, 3);
  EXPECT_EQ(*watchvideo.get(nullptr).As<int>(), 3);

  const FieldInfo& timeScale = Static("Time", "timeScale");
  ASSERT_TRUE(timeScale.set(nullptr, 0.5f));
  EXPECT_EQ(Time::timeScale, 0.5f);
  // A frame of 0.25 seconds at half speed moves the game's time on by 0.125.
  engine.Frame(0.25f);
  EXPECT_DOUBLE_EQ(Time::time, 0.125);
  // A negative scale is accepted but held at 0, so set returns true and reading it back gives 0,
  // not -2.
  ASSERT_TRUE(timeScale.set(nullptr, -2.0f));
  EXPECT_EQ(*timeScale.get(nullptr).As<float>(), 0.0f) << "time never runs backwards";
  EXPECT_FALSE(Static("Time", "frameCount").set);
  // One frame has been run in this test, by the call above.
  EXPECT_EQ(*Static("Time", "frameCount").get(nullptr).As<int>(), 1);

  ASSERT_TRUE(Static("Application", "targetFrameRate").set(nullptr, 30));
  EXPECT_EQ(Application::targetFrameRate, 30);
}

TEST_F(ClassRegistryTest, UnknownNamesFindNothing) {
  const ClassRegistry& registry = ClassRegistry::Instance();
  EXPECT_EQ(registry.Find("Nowhere"), nullptr);
  EXPECT_EQ(registry.Find("garage"), nullptr) << "names are exact";
  ASSERT_EQ(registry.Find("Garage"), &garage->classInfo());
  EXPECT_TRUE(registry.Find("Garage")->isComponent);
  EXPECT_FALSE(registry.Find("Time")->isComponent);
  EXPECT_EQ(garage->classInfo().FindField("gold"), nullptr);
  EXPECT_EQ(garage->classInfo().FindMethod("Steal"), nullptr);
  EXPECT_EQ(registry.Find("Time")->FindField("speed"), nullptr);
}

// Names itself as another class does, as a copied macro line would.
class Impostor : public Component {
 public:
  static constexpr std::string_view kClassName = "Garage";
  using ReflectedClass = Impostor;
  using ReflectedBase = void;
};

TEST_F(ClassRegistryTest, TwoClassesCannotShareAName) {
  // Garage is already registered, as SetUp has added one, so the clash is with an existing entry
  // and must throw rather than replace it.
  EXPECT_THROW(ClassRegistry::Instance().Ensure<Impostor>(), std::logic_error);
}

// A base with fields and an operation, and a subclass that adds its own.
struct Engine3 {
  float throttle = 0;
};
class Vehicle : public Component {
  RINGROAD_CLASS(Vehicle)

 public:
  static void Reflect(ClassBuilder<Vehicle>& reg) {
    reg.Field("speed", &Vehicle::speed);
    // Two member pointers are followed in turn, first to input and then to throttle. The dot is
    // simply part of the field's name.
    reg.Field("input.throttle", &Vehicle::input, &Engine3::throttle);
    reg.Method("Honk", &Vehicle::Honk);
    reg.Method("Tow", &Vehicle::Tow);
  }
  void Honk() { ++honks; }
  void Tow(Ref<GameObject> car) { towed = car; }
  float speed = 0;
  Engine3 input;
  int honks = 0;
  Ref<GameObject> towed;
};
class Truck : public Vehicle {
  RINGROAD_SUBCLASS(Truck, Vehicle)

 public:
  // Registers only what Truck adds. The fields and methods of Vehicle are found through the base
  // named in the macro above.
  static void Reflect(ClassBuilder<Truck>& reg) { reg.Field("load", &Truck::load); }
  int load = 0;
};

TEST_F(ClassRegistryTest, ASubclassInheritsItsBasesFieldsAndOperationsAndCountsAsOne) {
  auto* truck = GameObject::Create("Truck")->AddComponent<Truck>();
  const ClassInfo& info = truck->classInfo();
  const ClassInfo& base = *ClassRegistry::Instance().Find("Vehicle");
  EXPECT_TRUE(info.IsA(base));
  ASSERT_NE(info.FindField("speed"), nullptr);
  ASSERT_TRUE(info.FindField("input.throttle")->set(truck, Value(0.75f)));
  EXPECT_EQ(truck->input.throttle, 0.75f) << "a nested field needs no accessor of its own";
  CallOperation(info, *info.FindMethod("Honk"), truck, {});
  EXPECT_EQ(truck->honks, 1);
  // Searching by the base's ClassInfo must return the truck, and the count of 1 shows that the
  // fixture's Garage is not taken for a Vehicle.
  EXPECT_EQ(Engine::Instance().FindComponentOfClass(base), truck);
  EXPECT_EQ(Engine::Instance().CountComponentsOfClass(base), 1);
}

TEST_F(ClassRegistryTest, CallsAreCheckedOnceForCountAndTypes) {
  auto* car = GameObject::Create("Car")->AddComponent<Vehicle>();
  const ClassInfo& info = car->classInfo();
  const MethodInfo& tow = *info.FindMethod("Tow");
  // Gives the error text of a call to Tow, or an empty string when the call went through.
  auto error = [&](std::vector<Value> args) {
    auto result = CallOperation(info, tow, car, args);
    return std::holds_alternative<std::string>(result) ? std::get<std::string>(result) : "";
  };
  EXPECT_EQ(error({}), "Vehicle.Tow takes 1 arguments, not 0");
  // Arguments are counted from 1 in messages, and the offending value is shown.
  EXPECT_EQ(error({Value(3)}), "argument 1 of Vehicle.Tow must be a GameObject, not 3");
  EXPECT_EQ(error({Value(&garage->gameObject())}), "");
  EXPECT_EQ(car->towed.Get(), &garage->gameObject());
}

TEST_F(ClassRegistryTest, AValueOutlivingItsObjectReadsAsNoObject) {
  GameObject* wreck = GameObject::Create("Wreck");
  const Value held(wreck);
  Object::Destroy(wreck);
  // Runs a frame so that the destroyed object is really gone, not just marked; the Value must
  // notice this without touching it.
  engine.Frame(1.0f / 60);
  EXPECT_EQ(held.object(), nullptr);
  EXPECT_EQ(FormatValue(held), "none");
}

TEST_F(ClassRegistryTest, ReachingThroughADeadReferenceStopsNamingWhatItWas) {
  Ref<Garage> ref = garage;
  // Destroying the object takes its component along, so the reference to the Garage dies too. The
  // message below still names both, so those names must remain available after the destruction.
  Object::Destroy(&garage->gameObject());
  try {
    ref->coins = 1;
    FAIL() << "no stop";
  } catch (const DeadReference& error) {
    EXPECT_STREQ(error.what(),
                 "reached through a reference to Garage on 'Garage', which is destroyed");
  }
}

}  // namespace
}  // namespace ringroad
