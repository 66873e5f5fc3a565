/*
 * Loads objects and assets from JSON and checks what their fields end up holding, or which error
 * stops them. Recipe and Cook stand in for a game's own types and list their fields by name for
 * the reader to fill. The fixture registers a recipe, a cook that uses it and a template that
 * contains itself, and the tests build variants on top of these.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

// Content refers to these by the names of the enumerators, and an error lists them in this order.
enum class Flavour { Plain, Spicy };

struct Recipe final : Asset {
    void Fields(FieldList& fields) override {
        // The default of 0 breaks the rule itself, so a recipe has to be given its servings.
        fields.Required("servings", servings, AtLeast(1));
        fields.Optional("heat", heat);
    }
    int servings = 0;
    Curve heat;
};
CONTENT_TYPE(Recipe);

struct Cook final : Component {
    // A plain struct needs no base class to be read as part of a list; its Fields is enough.
    struct Station {
        void Fields(FieldList& fields) { fields.Required("place", place); }
        Ref<Transform> place;
    };

    void Fields(FieldList& fields) override {
        fields.Optional("flavour", flavour);
        fields.Optional("apron", apron);
        fields.Optional("recipe", recipe);
        fields.Optional("apprentice", apprentice);
        fields.Optional("stations", stations);
    }
    // Checks what no single field can. The exception carries no place of its own, yet the error
    // that comes out names the component, as the last bad case shows.
    void OnValidate() override {
        if (stations.size() > 2) throw std::invalid_argument("too many stations");
    }

    Flavour flavour = Flavour::Plain;
    Color apron;
    Ref<Recipe> recipe;
    Ref<Cook> apprentice;
    std::vector<Station> stations;
};
CONTENT_TYPE(Cook);

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Content::AddFile("soup.json", R"({"type": "Recipe", "servings": 4, "heat": [[0, 0], [2, 10], [4, 10]]})");
        Content::AddFile("cook.json", R"({"name": "Cook",
            "components": {"Cook": {"apron": "#ff000080", "recipe": "soup.json", "stations": [{"place": "Stove"}]}},
            "children": [{"name": "Room", "children": [{"name": "Stove", "position": [1, 0, 0]}]}]})");
        // Registering it does no harm; the fault comes up when something loads it.
        Content::AddFile("loop.json", R"({"children": [{"template": "loop.json"}]})");
    }
};

TEST_F(ContentTest, ACopyPointsIntoItselfAndSharesAssetsAndTemplates) {
    // The variant's apprentice is the template file itself, so the copy has a reference that leads
    // out of it beside one that leads into it.
    const Ref<Cook> original =
        Template(R"({"template": "cook.json", "components": {"Cook": {"apprentice": "cook.json"}}})")
            ->GetComponent<Cook>();

    const Ref<Cook> copy = Instantiate(original, {.position = Vec3(10, 0, 0)});

    // The copy's own stove: 10 + 1 = 11. A reference left on the original would give 1.
    EXPECT_EQ(copy->stations[0].place->Position(), Vec3(11, 0, 0));
    // The last two digits of "#ff000080" are the alpha: hexadecimal 80 is 128.
    EXPECT_EQ(copy->apron, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(copy->recipe, Content::Load<Recipe>("soup.json"));
    EXPECT_EQ(copy->apprentice, Content::Load<Cook>("cook.json"));
    // Neither the templates nor the apprentice are found, just the copy.
    EXPECT_EQ(FindComponents<Cook>().size(), 1u);
}

TEST_F(ContentTest, ANestedVariantChangesOnlyWhatItLists) {
    Spawn(R"({"children": [{"name": "Sink"}, {"template": "cook.json",
        "components": {"Cook": {"flavour": "Spicy", "recipe": {"base": "soup.json", "servings": 2},
                                "stations": [{"place": "Room/Stove"}, {"place": "Sink"}]}},
        "overrides": {"Stove": {"position": [5, 0, 0]}}}]})");

    const Ref<Cook> cook = FindComponent<Cook>();
    EXPECT_EQ(cook->flavour, Flavour::Spicy);
    EXPECT_EQ(cook->apron.r, 1);
    EXPECT_EQ(cook->recipe->servings, 2);
    // The curve comes from the base recipe. It climbs from 0 to 10 over 2, so 0.5 gives 2.5.
    EXPECT_EQ(cook->recipe->heat.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(cook->stations[0].place->Position().x, 5);
    // The sink lies outside the cook's template, beside it in the object that was spawned, so
    // names are looked up there too.
    EXPECT_EQ(cook->stations[1].place->GetObject().Name(), "Sink");
}

TEST_F(ContentTest, BadContentNamesItsFileAndPath) {
    // Puts the fields on a Cook with two children called "A" and none called "B", for the cases of
    // an ambiguous and a missing name.
    const auto cook = [](const std::string& fields) {
        return R"({"components": {"Cook": {)" + fields + R"(}}, "children": [{"name": "A"}, {"name": "A"}]})";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error"},
        {R"({"children": [{"postion": 1}]})", "$.children[0].postion: unknown field"},
        {R"({"layer": "Nowhere"})", "$.layer: \"Nowhere\" is not one of"},
        {R"({"components": {"Baker": {}}})", "$.components.Baker: unknown component type"},
        {R"({"template": "loop.json"})", "contains itself"},
        {cook(R"("hat": 1)"), "$.components.Cook.hat: unknown field"},
        {cook(R"("flavour": "Sweet")"), "flavour: \"Sweet\" is not one of: Plain, Spicy"},
        {cook(R"("apron": "#12345g")"), "apron: expected a colour"},
        {cook(R"("recipe": "stew.json")"), "recipe: there is no file"},
        {cook(R"("recipe": "project.json")"), "recipe: this does not lead to a"},
        {cook(R"("recipe": {"servings": 0})"), "recipe.servings: must be at least 1"},
        {cook(R"("recipe": {"servings": 1.5})"), "recipe.servings: expected a whole number"},
        {cook(R"("stations": [{}])"), "stations[0]: \"place\" is required"},
        {cook(R"("stations": [{"place": "B"}])"), "stations[0].place: no object \"B\""},
        {cook(R"("stations": [{"place": "A"}])"), "more than one \"A\""},
        {cook(R"("stations": [{"place": "."}, {"place": "."}, {"place": "."}])"), "Cook: too many stations"},
    };
    for (const auto& row : cases) {
        // The first part asks for the file's name ahead of the message, the second for the path or
        // the reason.
        EXPECT_THAT([&] { Template(row.first); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                      testing::HasSubstr(".json: "), testing::HasSubstr(row.second))));
    }
}

}  // namespace
}  // namespace engine
