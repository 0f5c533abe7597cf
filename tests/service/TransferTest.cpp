/*
 * Tests the transfer client against a local server, and the unpacking of zip packages into a
 * folder. Requests are queued on the shared client and carried out in turn, and their responses
 * reach a Receiver while the test pumps frames. The server notes what it was sent, so both ends of
 * a transfer can be compared. The package tests write an archive next to the target folder and
 * list every file below their common root, which shows what was added as well as what landed
 * outside the target.
 */
#include <gmock/gmock.h>

#include "service/transfer/CustomHttpClient.h"
#include "service/transfer/Package.h"
#include "tests/service/Zips.h"
#include "tests/support/LocalHttp.h"

namespace tarno {
namespace {
namespace fs = std::filesystem;
using support::pumpUntil;
using testing::ElementsAre;
using testing::HasSubstr;

/// Hears the responses, and the frame in which each came.
struct Receiver : Ref {
    // Keeps a counted reference, so the response can still be examined after the callback has
    // returned.
    void onDone(CustomHttpClient*, CustomHttpResponse* response) { heard.emplace_back(frame, response); }
    std::vector<std::pair<int, RefPtr<CustomHttpResponse>>> heard;
    // Advanced by Transfers::await at every poll, so responses heard between two polls share a
    // number.
    int frame = 0;
};

/// Cancels its download once a quarter has come.
struct Canceller : CustomHttpProgressDelegate {
    void progressCallback(CustomHttpRequest* request, double total, double done, double, double) override {
        // Without the test for a positive total, a call with both values at 0 would cancel at
        // once, since 0 >= 0 / 4.
        if (total > 0 && done >= total / 4) request->setCancelled(true);
    }
};

constexpr size_t kFileSize = 1 << 20;

/// A server whose "/file" is a megabyte, sent slowly, and whose "/plain" notes the method and body of every
/// call.
class Transfers : public testing::Test {
protected:
    Transfers() {
        // Runs on the server's threads, hence the lock. The parts of a multipart upload arrive in
        // request.files and not in the body, so an upload is noted as field=filename:content.
        const auto note = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            std::string body = request.body;
            for (const auto& [field, part] : request.files)
                body = field + "=" + part.filename + ":" + part.content;
            calls_.push_back(request.method + " " + body);
            response.set_content("answer", "text/plain");
        };
        server_.routes.Get("/plain", note).Post("/plain", note).Put("/plain", note).Delete("/plain", note);
        server_.routes.Get("/file", [](const httplib::Request&, httplib::Response& response) {
            // At most 16 KiB go out after each sleep of a millisecond, so the megabyte takes at
            // least 64 blocks and 64 ms. That leaves time for a cancellation to take effect
            // midway.
            response.set_content_provider(
                kFileSize, "application/octet-stream", [](size_t, size_t length, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    const std::string block(std::min<size_t>(length, 16 << 10), 'x');
                    return sink.write(block.data(), block.size());
                });
        });
        base_ = server_.start();
        fs::create_directories(folder_);
    }
    // The client ends first, while the server it talks to and the folder it writes to still exist.
    // The receiver is a member, so it outlives this body.
    ~Transfers() override {
        CustomHttpClient::destroyInstance();
        server_.stop();
        fs::remove_all(folder_);
    }

    CustomHttpRequest* request(int kind, const std::string& path) {
        auto* made = CustomHttpRequest::create();
        made->setKind(kind);
        made->setAddress(base_ + path);
        made->setResponseCallback(receiver_.get(), &Receiver::onDone);
        return made;
    }
    // Counts the frame before looking at the responses. The count is of all responses since the
    // test began, not of new ones.
    bool await(size_t count) {
        return pumpUntil([&] {
            ++receiver_->frame;
            return receiver_->heard.size() >= count;
        });
    }
    CustomHttpResponse& heard(size_t index) { return *receiver_->heard.at(index).second; }
    // Returns a copy, because a server thread may add to the list once the lock is released.
    std::vector<std::string> calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

    support::LocalHttpServer server_;
    std::string base_;
    std::mutex mutex_;
    std::vector<std::string> calls_;
    RefPtr<Receiver> receiver_ = makeRef<Receiver>();
    const fs::path folder_ = support::scratchPath("tarno-transfer-test");
};

TEST_F(Transfers, EachKindIsSentInTurnAndAnsweredOneAFrame) {
    CustomHttpClient& client = *CustomHttpClient::getInstance();
    support::writeFile(folder_ / "note.txt", "peaches");
    CustomHttpRequest* post = request(CustomHttpRequest::Post, "/plain");
    // The length is given because a plain literal would end at the zero byte and send just "a".
    post->setBody(std::string("a\0b", 3));
    CustomHttpRequest* put = request(CustomHttpRequest::Put, "/plain");
    put->setBody("c");
    CustomHttpRequest* upload = request(CustomHttpRequest::Upload, "/plain");
    upload->setUploadFiles({{"scroll", (folder_ / "note.txt").string()}});
    for (CustomHttpRequest* sent : {request(CustomHttpRequest::Get, "/plain"), post, put,
                                    request(CustomHttpRequest::Delete, "/plain"), upload}) {
        client.send(sent);
    }
    // A null request gets no response, so five are awaited and not six.
    client.send(nullptr);
    ASSERT_TRUE(await(5));
    // The length of 8 is the five characters of "POST " and the three bytes of the body, zero byte
    // included. An upload goes out as a POST.
    EXPECT_THAT(calls(), ElementsAre("GET ", std::string("POST a\0b", 8), "PUT c", "DELETE ",
                                     "POST scroll=note.txt:peaches"));
    for (size_t index = 0; index < 5; ++index) {
        EXPECT_TRUE(heard(index).getSucceeded());
        EXPECT_EQ(heard(index).getReplyBody(), "answer");
        EXPECT_THAT(heard(index).getReplyHeader(), HasSubstr("200 OK"));
        if (index > 0) {
            // Strictly greater: two responses must not be delivered in one frame, even if both are
            // ready.
            EXPECT_GT(receiver_->heard[index].first, receiver_->heard[index - 1].first);
        }
    }
}

// Covers four causes: an error status, a connection that fails, a request without a kind, and an
// address that is not HTTP. All must still be answered, in the order sent, because the checks go
// by index.
TEST_F(Transfers, FailuresSayWhy) {
    CustomHttpClient& client = *CustomHttpClient::getInstance();
    client.send(request(CustomHttpRequest::Get, "/missing"));
    CustomHttpRequest* unreachable = request(CustomHttpRequest::Get, "");
    unreachable->setAddress("http://127.0.0.1:1/");
    client.send(unreachable);
    client.send(request(CustomHttpRequest::None, "/plain"));
    CustomHttpRequest* local = request(CustomHttpRequest::Get, "");
    // A file that can exist on the machine running the test; the empty body checked at the end
    // shows that its text was not handed back.
    local->setAddress("file:///etc/passwd");
    client.send(local);
    ASSERT_TRUE(await(4));
    EXPECT_EQ(heard(0).getStatus(), 404);
    EXPECT_THAT(heard(0).getErrorText(), HasSubstr("404"));
    for (size_t index = 0; index < 4; ++index) {
        EXPECT_FALSE(heard(index).getSucceeded());
        EXPECT_FALSE(heard(index).getErrorText().empty());
    }
    EXPECT_EQ(heard(3).getReplyBody(), "");
}

TEST_F(Transfers, ADownloadFillsItsFileUnlessCancelled) {
    CustomHttpClient& client = *CustomHttpClient::getInstance();
    CustomHttpRequest* whole = request(CustomHttpRequest::Download, "/file");
    whole->setDestination((folder_ / "whole").string());
    // The request is given the address of this local object, so the test must wait for the cut
    // download to end before it returns.
    Canceller canceller;
    CustomHttpRequest* cut = request(CustomHttpRequest::Download, "/file");
    cut->setDestination((folder_ / "cut").string());
    cut->setProgressReceiver(&canceller);
    client.send(whole);
    client.send(cut);
    ASSERT_TRUE(await(2));
    EXPECT_TRUE(heard(0).getSucceeded());
    // The bytes of a download go to its file and are not repeated in the reply.
    EXPECT_EQ(heard(0).getReplyBody(), "");
    EXPECT_EQ(fs::file_size(folder_ / "whole"), kFileSize);
    EXPECT_FALSE(heard(1).getSucceeded());
    // The cancellation comes at about 256 KiB of 1 MiB. The limit of 512 KiB leaves room for
    // blocks that arrive before it takes effect. The partial file stays in place, as file_size
    // would throw if it were gone.
    EXPECT_LT(fs::file_size(folder_ / "cut"), kFileSize / 2);
}

TEST_F(Transfers, EndingTheClientStopsItsTransfers) {
    server_.routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        // The provider never reports an end, so this response would go on one byte at a time for
        // as long as the client listens.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return sink.write("x", 1);
        });
    });
    CustomHttpClient::getInstance()->send(request(CustomHttpRequest::Get, "/slow"));
    // Waits in the queue behind the endless transfer. The pause that follows gives the first
    // request time to get under way.
    CustomHttpClient::getInstance()->send(request(CustomHttpRequest::Get, "/plain"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto started = std::chrono::steady_clock::now();
    CustomHttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The queued request must be dropped, not sent during the shutdown.
    EXPECT_THAT(calls(), ElementsAre());
}

class Packages : public testing::Test {
protected:
    // A file from before the update, which both good and bad packages must leave alone.
    Packages() { support::writeFile(folder_ / "config/url.xml", "kept"); }
    ~Packages() override { fs::remove_all(root_); }

    // Returns an empty string on success and otherwise the reason. The archive lies in root_, so
    // it appears in files() too.
    std::string unpack(const std::string& bytes) {
        support::writeFile(root_ / "package.zip", bytes);
        return unpackPackage(root_ / "package.zip", folder_);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), root_).string());
        }
        // Directory iteration has no fixed order, so the paths are sorted for comparison with a
        // fixed list.
        std::sort(found.begin(), found.end());
        return found;
    }

    const fs::path root_ = support::scratchPath("tarno-package-test");
    // Built from root_, so it must stay declared after it.
    const fs::path folder_ = root_ / "resupdate";
};

TEST_F(Packages, AGoodPackageLandsBesideWhatIsThere) {
    // The archive names no folder for a/b/c.png, so the missing parents must be created. The entry
    // "pictures/" is a folder and does not show in files(), which lists regular files.
    EXPECT_EQ(unpack(support::zipOf({{"config/new.xml", "new"}, {"pictures/", ""}, {"a/b/c.png", "png"}})),
              "");
    EXPECT_THAT(files(), ElementsAre("package.zip", "resupdate/a/b/c.png", "resupdate/config/new.xml",
                                     "resupdate/config/url.xml"));
    EXPECT_EQ(support::readFile(folder_ / "config/new.xml"), "new");
}

TEST_F(Packages, ADamagedOrEscapingPackageChangesNothing) {
    std::string damaged = support::zipOf({{"config/new.xml", "new"}, {"z.txt", "the second entry"}});
    // Finding the text relies on zipOf storing it uncompressed. The damage is in the second entry,
    // so an unpacker that wrote as it checked would already have left config/new.xml behind.
    damaged[damaged.find("the second entry")] = 'T';  // Its checksum no longer matches.
    const std::string whole = support::zipOf({{"config/new.xml", "new"}});
    // Besides damage, half an archive and plain text, these try paths that leave the folder. In
    // "a/../../outside.txt" the first ".." undoes "a" and the second climbs to root_. The harmless
    // fine.txt must not be written either, since one bad entry rejects the whole package.
    for (const std::string& bytes :
         {damaged, whole.substr(0, whole.size() / 2), std::string("not a zip"),
          support::zipOf({{"fine.txt", "x"}, {"../outside.txt", "x"}}), support::zipOf({{"/etc/x", "x"}}),
          support::zipOf({{"a/../../outside.txt", "x"}})}) {
        EXPECT_NE(unpack(bytes), "");
        EXPECT_THAT(files(), ElementsAre("package.zip", "resupdate/config/url.xml"));
    }
    EXPECT_FALSE(fs::exists(root_ / "outside.txt"));
}

}  // namespace
}  // namespace tarno
