// The ball tables: power classes and the class of each ball type, as shipped and as the
// readers take them apart.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lane/ball.h"
#include "profile/constant_data.h"

namespace {

// The first column is the place in the table, so lines may come in any order. Ball type 7 names
// class 2 and gets that line's 0.9, 1.8 and 300. The ball table may also have carriage returns,
// blank lines and extra fields after the first two.
TEST(BallCatalogue, ClassesByIndexAndBallTypesCopyTheirClass) {
  std::vector<BallData> powers;
  std::string error;
  ASSERT_TRUE(Ball::parsePowerInfo("class,t,b,f\n2,0.9,1.8,300\n0,0.6,1.1,100\n1,0.7,1.3,200\n", powers, error));
  ASSERT_EQ(powers.size(), 3u);  // the final line feed is not a record
  EXPECT_EQ(powers[0], BallData(0.6f, 1.1f, 100));
  EXPECT_EQ(powers[2], BallData(0.9f, 1.8f, 300));
  std::map<int, BallData> catalogue;
  ASSERT_TRUE(Ball::parseBallData("type,class\r\n7,2,extra\r\n\r\n3,0\r\n", powers, catalogue, error)) << error;
  EXPECT_EQ(catalogue.size(), 2u);
  EXPECT_EQ(catalogue.at(7), powers[2]);
  EXPECT_EQ(catalogue.at(3), powers[0]);
}

// Two records and the blank line between them make a table of three. Class 1 has no line of its
// own and keeps default values instead of failing the read.
TEST(BallCatalogue, AClassWithoutALineStaysZero) {
  std::vector<BallData> powers;
  std::string error;
  ASSERT_TRUE(Ball::parsePowerInfo("h\n0,1,2,3\n\n2,4,5,6", powers, error));
  ASSERT_EQ(powers.size(), 3u);
  EXPECT_EQ(powers[1], BallData());
}

TEST(BallCatalogue, BadTablesAreRefusedWithTheLine) {
  const std::vector<BallData> powers{BallData(0.6f, 1.1f, 100), BallData(0.7f, 1.2f, 150)};
  // One of the two tables is set and the null one selects the other reader. The expected text may
  // be just a part of the message.
  struct Case {
    const char* power;
    const char* balls;
    const char* expected;
  };
  const Case cases[] = {
      {"h\n0,0.6,abc,100", nullptr, "line 2: a field is not a number"},
      {"h\n0,0.6,1.1", nullptr, "line 2: needs four fields"},
      {"h\n0,1,1,1\n5,1,1,1", nullptr, "line 3: class index outside the table"},
      {"h\n-1,1,1,1", nullptr, "class index outside the table"},
      {"h\n0,1e3,1,1", nullptr, "not a number"},  // decimals with a point only
      {nullptr, "h\n1,0\n1,1", "line 3: ball type listed twice"},
      {nullptr, "h\n1,2", "class index outside the power table"},
      {nullptr, "h\n1", "needs a ball type and a class index"},
      {nullptr, "h\nx,1", "needs a ball type and a class index"},
  };
  for (const Case& c : cases) {
    std::string error;
    bool ok = true;
    if (c.power != nullptr) {
      std::vector<BallData> out;
      ok = Ball::parsePowerInfo(c.power, out, error);
    } else {
      std::map<int, BallData> out;
      ok = Ball::parseBallData(c.balls, powers, out, error);
    }
    EXPECT_FALSE(ok) << c.expected;
    // Searching for a part lets some cases leave out the line number.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// The catalogue starts with an entry to show that reading replaces old content instead of adding
// to it. A table without records is a success, and needs no power classes.
TEST(BallCatalogue, OneOrNoRecordLines) {
  std::map<int, BallData> catalogue{{1, BallData()}};
  std::string error;
  EXPECT_TRUE(Ball::parseBallData("header only", {}, catalogue, error));
  EXPECT_TRUE(catalogue.empty());
  EXPECT_TRUE(Ball::parseBallData("", {}, catalogue, error));
}

// Checks the data itself, not the reader: ball types run without gaps from 0 in order of price,
// and neither reach nor push may drop from one to the next.
TEST(BallCatalogue, ShippedTablesGiveEveryBallAPowerDearerBallsReachAndPushMore) {
  Ball::reload();
  const auto& data = Ball::data();
  ASSERT_EQ(static_cast<int>(data.size()), ConstantData::BALL_PRODUCT_COUNT);
  for (int type = 1; type < ConstantData::BALL_PRODUCT_COUNT; ++type) {
    const BallData& cheaper = data.at(type - 1);
    const BallData& dearer = data.at(type);
    EXPECT_GE(dearer.triggerSize, cheaper.triggerSize) << type;
    EXPECT_GE(dearer.force, cheaper.force) << type;
    // Strictly greater, so the wide sphere of bonus lanes differs from the normal one.
    EXPECT_GT(dearer.bonusTriggerSize, dearer.triggerSize) << type;
  }
  // The power sphere must reach beyond the ball's own surface to touch pins first.
  EXPECT_GT(data.at(0).triggerSize, 0.5f);
  // The loop accepts equal neighbours, so a table with one force for all balls would pass it; this
  // comparison of types 0 and 9 rules that out.
  EXPECT_GT(data.at(9).force, data.at(0).force);
  EXPECT_EQ(Ball::get(42), BallData());  // logged, no power
}

}  // namespace
