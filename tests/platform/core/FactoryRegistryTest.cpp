#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/FactoryRegistry.h"

namespace {
struct Shape {
    virtual ~Shape() = default;
    virtual std::string Name() const = 0;
};
struct Square : Shape {
    std::string Name() const override { return "Square"; }
};
struct Circle : Shape {
    std::string Name() const override { return "Circle"; }
};
using Shapes = platform::FactoryRegistry<Shape>;
}  // namespace

// One name given by two classes is refused when the table is made, where a table filled at
// start-up kept whichever file registered last; the same kind given twice (the row of a header two
// files include) is one kind.
TEST(FactoryRegistryTest, ANameOfTwoClassesIsRefusedAndTheSameKindTwiceIsOne) {
    try {
        Shapes({{"Square", &Shapes::Make<Square>}, {"Square", &Shapes::Make<Circle>}});
        ADD_FAILURE() << "two classes under one name were accepted";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("Square"));
    }
    const Shapes shapes{{"Square", &Shapes::Make<Square>},
                        {"Circle", &Shapes::Make<Circle>},
                        {"Square", &Shapes::Make<Square>}};
    EXPECT_EQ(shapes.Create("Square")->Name(), "Square");
    EXPECT_EQ(shapes.Create("Circle")->Name(), "Circle");
    EXPECT_EQ(shapes.Create("Triangle"), nullptr);
}
