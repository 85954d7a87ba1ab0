#include "StelmarGUI/Interfaces/Choice.h"
#include "tests/support/Testing.h"

namespace {

CChoiceCollection Collect(std::initializer_list<CChoice> choices) {
  CChoiceCollection collection;
  for (const CChoice& choice : choices) {
    collection.Add(choice);
  }
  return collection;
}

TEST(ChoiceCollection, SelectsTheFirstChoiceWithTheTag) {
  CChoiceCollection choices = Collect({{L"A", L"a"}, {L"B", L"x"}, {L"C", L"x"}, {L"D", {}}});
  EXPECT_EQ(choices.SelectByTag(L"x"), 1);
  EXPECT_TEXT(choices.GetCurrentChoice().GetCaption(), L"B");
  EXPECT_EQ(choices.SelectByTag(L""), 3);
  EXPECT_FALSE(choices.GetCurrentChoice().IsEmpty());
  EXPECT_EQ(choices.SelectByTag(L"X"), -1);
  EXPECT_TRUE(choices.GetCurrentChoice().IsEmpty());
}

TEST(ChoiceCollection, AnIndexWithoutAChoiceGivesTheEmptyOneOrAnError) {
  CChoiceCollection choices = Collect({{L"A", L"a"}});
  for (const int index : {-1, 1}) {
    EXPECT_TRUE(choices.GetChoice(index).IsEmpty());
    EXPECT_THROW(choices.At(index), std::out_of_range);
  }
  choices.SelectByTag(L"a");
  choices.Clear();
  EXPECT_EQ(choices.GetCurrentIndex(), 0);
  EXPECT_TRUE(choices.GetCurrentChoice().IsEmpty());
}

TEST(ChoiceCollection, EqualityIsAboutCaptionsAndTagsOnly) {
  CChoiceCollection choices = Collect({{L"A", L"a", 1}});
  choices.SelectByTag(L"a");
  EXPECT_TRUE(choices == Collect({{L"A", L"a", 2}}));
  EXPECT_TRUE(choices != Collect({{L"A", L"b"}}));
  EXPECT_TRUE(choices != Collect({{L"B", L"a"}}));
  EXPECT_TRUE(choices != Collect({{L"A", L"a"}, {L"A", L"a"}}));
}

}  // namespace
