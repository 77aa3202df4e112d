/*
 * Imports a spreadsheet into an asset over HTTP from a loopback server, so that replies can be
 * chosen, held back or made to fail. An import downloads tab-separated text, converts it to JSON,
 * fills the records and writes both texts to cache files. The tests check the records and the
 * caches after success, failure and a world that ends midway.
 */
#include <chrono>

#include "framework/util/sheets/google_sheet_config_so.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

using Testing::LoopbackServer;

struct Fruit {
    static void Describe(Type<Fruit>& type) {
        type.Field("id", &Fruit::id);
        type.Field("name", &Fruit::name);
        type.Field("ripe", &Fruit::ripe);
    }
    bool operator==(const Fruit&) const = default;

    int id = 0;
    std::string name;
    bool ripe = false;
};

class FruitTable final : public GoogleSheetConfigSO<Fruit> {};

class GoogleSheetTest : public Testing::WorldTest {
protected:
    // The type has to be registered before the asset that names it is loaded. The single record
    // with id 9 shows later whether a failed import left the records alone.
    GoogleSheetTest() {
        settings.hosts.spreadsheetUrl = server.Url();
        types.Add<FruitTable>();
        content.Write("fruit.json", R"({"type": "FruitTable", "_sheetId": "a/b c", "_gridId": "0&x=1",
            "_tsvCachePath": "fruit.tsv", "_jsonCachePath": "cache/fruit.json", "_datas": [{"id": 9}]})");
        table = LoadAsset<FruitTable>("fruit");
    }

    void Answer(const LoopbackServer::Reply& reply) {
        server.SetHandler([=](const auto&) { return reply; });
    }

    /// The answer takes the device's time, not a number of frames.
    void Finish(const Job& job) {
        using namespace std::chrono;
        // The deadline turns an import that never ends into a failed assertion instead of a hang.
        const auto deadline = steady_clock::now() + 20s;
        while (job.IsRunning() && steady_clock::now() < deadline) RunFrames();
        ASSERT_FALSE(job.IsRunning());
    }

    static std::optional<std::string> Cached(const std::string& file) {
        return Service<Platform::Files>().Read(file);
    }

    LoopbackServer server;
    Asset<FruitTable> table;
};

TEST(GoogleSheetTextTest, EveryLineAfterTheFirstIsARecord) {
    // Lines may end in \r\n, \r or \n. Empty cells and missing columns are left out of the record,
    // cells beyond the header are dropped, quotes are ordinary characters, and a final line break
    // yields one empty record.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"id\tname\r\n1\tapple\r2\t", R"([{"id":"1","name":"apple"},{"id":"2"}])"},
        {"id\tname\n1\n\t\"b\"\textra\n", R"([{"id":"1"},{"name":"\"b\""},{}])"},
        {"", "[]"},
    };
    for (const auto& [tsv, json] : cases)
        EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv), json);
}

TEST_F(GoogleSheetTest, ImportsRecordsWhileFramesGoOn) {
    const std::string grid = "id\tname\tripe\n1\t12\tTRUE\n2";
    Answer({.body = grid, .isHeld = true});
    // The old text is longer than the new one, so a write that did not truncate would leave a tail
    // behind.
    data.Write("cache/fruit.json", "older and much longer than what is going to take its place in a moment");
    const Job import = table->Import();
    ASSERT_TRUE(server.AwaitRequests(1));
    RunFrames(3);
    EXPECT_TRUE(import.IsRunning());
    server.Release();
    Finish(import);

    EXPECT_EQ(server.Requests()[0].target, "/spreadsheets/d/a%2Fb%20c/export?gid=0%26x%3D1&format=tsv");
    // Cells arrive as strings and take the type of the field: "1" becomes a number and "TRUE" a
    // bool, while "12" stays text in name.
    EXPECT_EQ(table->Datas(), std::vector<Fruit>({{1, "12", true}, {2}}));
    EXPECT_EQ(Cached("fruit.tsv"), grid);
    EXPECT_EQ(Cached("cache/fruit.json"), R"([{"id":"1","name":"12","ripe":"TRUE"},{"id":"2"}])");
}

TEST_F(GoogleSheetTest, AFailureLeavesTheRecordsAndAFailedDownloadTheCachesToo) {
    data.Write("fruit.tsv", "old");
    Answer({.status = 404, .body = "id\n1"});
    Finish(table->Import());
    EXPECT_EQ(Cached("fruit.tsv"), "old");
    EXPECT_EQ(table->Datas(), std::vector<Fruit>({{9}}));

    // "second" is no number for id, and this rejects the whole import, including the valid first
    // row.
    Answer({.body = "id\n1\nsecond"});
    Finish(table->Import());
    EXPECT_EQ(table->Datas(), std::vector<Fruit>({{9}}));
    EXPECT_EQ(Cached("cache/fruit.json"), std::nullopt) << "no folder is made";
}

TEST_F(GoogleSheetTest, TheWorldCanEndDuringADownload) {
    Answer({.isHeld = true});
    const Job import = table->Import();
    ASSERT_TRUE(server.AwaitRequests(1));
    NewWorld();
    EXPECT_FALSE(import.IsRunning());
}

}  // namespace
}  // namespace Orbkit
