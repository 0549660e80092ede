/*
 * Builds small scenes from XML held in memory and checks the objects, offsets, bindings and errors
 * that come out. Two components made for these tests stand in for real ones: LayoutKnob takes a
 * text, references and an event, and LayoutCounter offers a handler for that event. The fixture
 * adds both to the catalog before a test builds anything, since the XML names them as elements.
 */
#include "engine/scene/layout/ComponentCatalog.h"
#include "support/TestWorld.h"

struct LayoutKnob : Component {
    static void Describe(Bindings<LayoutKnob>& bind) {
        bind.Field("label", &LayoutKnob::label);
        bind.Field("targets", &LayoutKnob::targets);
        bind.Event("onTurn", &LayoutKnob::onTurn);
    }

    std::string label;
    std::vector<Ref<SceneObject>> targets;
    Signal<> onTurn;
};

struct LayoutCounter : Component {
    static void Describe(Bindings<LayoutCounter>& bind) { bind.Handler("Count", &LayoutCounter::Count); }
    void Count() { ++count; }

    int count = 0;
};

class Layout : public testing::Test {
protected:
    // The catalog is reached through Instance(), so this runs again for each test of the fixture
    // and adds the same two types each time.
    Layout() { ComponentCatalog::Instance().Add<LayoutKnob, LayoutCounter>(); }

    TestWorld world;
};

TEST_F(Layout, PiecesStylesAndRepeatsAreWorkedIn) {
    world.assets.files["layouts/Pieces/Box.xml"] = R"(<Object x="1" y="1">
        <Param name="title"/><Param name="lid" default="false"/>
        <LayoutKnob name="Title" label="[$title]"/><Object name="Lid" if="$lid"/><Object name="Inside"><Slot/></Object></Object>)";
    SceneObject& root = world.Build(R"(<Object>
        <Style name="low" y="-5" w="3"/><Style name="wide" style="low" w="9"/>
        <Use template="Box" title="gift" style="wide"><Repeat count="2"><Object name="Toy_$i"/></Repeat></Use></Object>)");

    // The caller's style beats the template's own root: x stays 1 from Box.xml, while y becomes -5
    // through "wide", which builds on "low". The w of 9 in "wide" replaces the 3 it takes over
    // from "low".
    EXPECT_EQ(root.Find("Box").Offset(), (Vec3{1, -5, 0}));
    EXPECT_EQ(root.Find("Box").Size().x, 9);
    EXPECT_EQ(root.Find<LayoutKnob>("Title").label, "[gift]");
    EXPECT_EQ(root.TryFind("Lid"), nullptr);
    // $i counts from 1 but Child from 0, so the second child is Toy_2. Both toys land where the
    // template has its Slot.
    EXPECT_EQ(root.Find("Inside").Child(1).name, "Toy_2");
}

TEST_F(Layout, ACopyBindsToItsOwnChildrenAndToTheHandlersAboveIt) {
    SceneObject& root = world.Build(R"(<LayoutCounter><Object name="Outside"/>
        <LayoutKnob name="Row" active="false" targets="@Icon, @Outside" onTurn="Count"><Object name="Icon"/></LayoutKnob></LayoutCounter>)");
    SceneObject& copy = root.Find("Row").Copy(&root);
    const auto& knob = copy.Get<LayoutKnob>();

    EXPECT_FALSE(copy.IsActive());
    // "@Icon" lies inside the copied row and must lead to the copy's own child, while "@Outside"
    // lies beyond it and must still lead to the original object.
    EXPECT_THAT(knob.targets, testing::ElementsAre(&copy.Child(0), &root.Child(0)));
    knob.onTurn();
    EXPECT_EQ(root.Get<LayoutCounter>().count, 1);
}

TEST_F(Layout, EveryMistakeNamesFileAndLineAndLeavesNothingBehind) {
    world.assets.files["layouts/Pieces/Loop.xml"] = "<Object>\n<Use template='Loop'/></Object>";
    // An empty message means that only the position is checked, as for the unclosed tag.
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Object", ""},
        {"<Gizmo/>", "unknown element or component Gizmo"},
        {"<Object component='Gizmo'/>", "unknown element or component Gizmo"},
        {"<LayoutKnob colour='red'/>", "unknown attribute colour"},
        {"<Object x='1,5'/>", "x: \"1,5\" is not a number"},
        {"<Object style='fancy'/>", "unknown style fancy"},
        {"<Object name='$who'/>", "unknown parameter $who"},
        {"<Use template='Nothing'/>", "there is no template"},
        {"<Use template='Loop'/>", "the template \"Loop\" uses itself"},
        {"<Picture sprite='nothing'/>", "sprite: there is no sprite"},
        {"<LayoutKnob targets='@Nobody'/>", "targets: there is no \"Nobody\""},
        {"<LayoutKnob onTurn='Dance'/>", "onTurn: no component here or above has the handler Dance"}};
    for (const auto& [element, message] : mistakes) {
        EXPECT_FAILS_WITH(world.Build(std::string("<Object>\n") + element + "</Object>"),
                          std::string(".xml:2: ") + message);
    }
    EXPECT_EQ(world->CountObjects(), 0);
}
