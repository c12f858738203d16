// SPDX-License-Identifier: MIT
#include "FileDownloaderTest.h"
#include "Support/EnvironmentScope.h"

#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

class DownloadAnswerTest : public FileDownloaderTest
{
protected:
    [[nodiscard]] QString noAnswer() const
    {
        return u"The download of “%1” stalled: 127.0.0.1 did not answer within 1 "
               "seconds. Check the internet connection and try again."_s.arg(
                   server.url(u"/file.zip"_s).toString());
    }
};

const auto file = u"/file.zip"_s;

} // namespace

TEST_F(DownloadAnswerTest, acceptsNoStatusBut200)
{
    for (const auto status : {201, 206, 304, 404, 500, 503}) {
        server.on(file, HttpServer::reply(status, "an explanation"));

        const auto outcome = download(file);

        EXPECT_TRUE(outcome.isAppError);
        EXPECT_EQ(outcome.sentence, u"The server answered with HTTP %1 for %2."_s.arg(
                                        QString::number(status), server.url(file).toString()));
    }
    EXPECT_TRUE(folder.names().isEmpty());
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(DownloadAnswerTest, keepsAnOlderFileWhenTheStatusIsBad)
{
    folder.write(u"file.zip"_s, "old");
    server.on(file, HttpServer::reply(404, {}));

    EXPECT_TRUE(download(file).isAppError);

    EXPECT_EQ(folder.read(u"file.zip"_s), "old");
}

TEST_F(DownloadAnswerTest, decidesABadStatusWithoutReadingItsBody)
{
    server.on(file, [](const HttpServer::Connection& connection) {
        connection.send(HttpServer::head(404, {}));
        while (connection.send(QByteArray(64 * 1024, 'x'))) {
        }
    });

    EXPECT_TRUE(download(file).sentence.contains(u"HTTP 404"_s));
}

TEST_F(DownloadAnswerTest, followsRedirectsToTheFinalAnswer)
{
    for (const auto status : {301, 302, 303, 307, 308}) {
        server.on(file, HttpServer::redirect(status, server.url(u"/elsewhere"_s)));
        server.on(u"/elsewhere"_s, HttpServer::reply(200, "moved here"));

        EXPECT_EQ(download(file).value, folder.path(u"file.zip"_s)) << status;
        EXPECT_EQ(folder.read(u"file.zip"_s), "moved here");
    }
    server.on(u"/elsewhere"_s, HttpServer::reply(404, {}));
    EXPECT_EQ(download(file).sentence,
              u"The server answered with HTTP 404 for %1."_s.arg(server.url(file).toString()));
}

TEST_F(DownloadAnswerTest, failsOnRedirectsThatNeverEnd)
{
    server.on(file, HttpServer::redirect(302, server.url(file)));

    const auto outcome = download(file);

    EXPECT_TRUE(outcome.isPlatformError);
    EXPECT_EQ(outcome.sentence,
              u"The download of “%1” was redirected too often, last to “127.0.0.1”. "
              "Try again later."_s.arg(server.url(file).toString()));
    EXPECT_EQ(server.requests().size(), 11);
}

TEST_F(DownloadAnswerTest, isNotLedToAHostThatIsNotGitHubs)
{
    for (const auto& [target, named] :
         {std::pair("https://github.com.evil.example/x", "https://github.com.evil.example"),
          std::pair("https://evilgithub.com/x", "https://evilgithub.com"),
          std::pair("http://objects.githubusercontent.invalid/",
                    "http://objects.githubusercontent.invalid"),
          std::pair("file:///etc/passwd", "file://"),
          std::pair("ftp://github.com/x", "ftp://github.com")}) {
        server.on(file, HttpServer::redirect(302, QUrl(QString::fromLatin1(target))));

        const auto outcome = download(file);

        EXPECT_TRUE(outcome.isPlatformError);
        EXPECT_EQ(outcome.sentence,
                  u"The download of “%1” was redirected to “%2”, which is not one of "
                  "GitHub's own secure servers, so it was stopped."_s.arg(
                      server.url(file).toString(), QString::fromLatin1(named)));
    }
    EXPECT_TRUE(folder.names().isEmpty());
}

TEST_F(DownloadAnswerTest, isLedToTheHostsOfGitHub)
{
    // No network reaches them from here; that they are asked for is enough.
    const EnvironmentScope proxy("https_proxy", "http://127.0.0.1:1");
    for (const auto* const target :
         {"https://codeload.github.com/x", "https://objects.githubusercontent.com/x",
          "https://github.com/x"}) {
        server.on(file, HttpServer::redirect(302, QUrl(QString::fromLatin1(target))));
        EXPECT_TRUE(download(file).sentence.contains(u"The proxy “127.0.0.1:1”"_s));
    }
}

TEST_F(DownloadAnswerTest, namesAProxyThatHangsUpOrStaysSilent)
{
    const QUrl secure(u"https://github.com/x"_s);
    const EnvironmentScope proxy("https_proxy", server.host().toUtf8());
    const auto name = QUrl(server.host()).authority();

    server.on(HttpServer::anyPath, [](const HttpServer::Connection&) {});
    EXPECT_EQ(download(secure).sentence,
              u"Could not download “https://github.com/x”: The proxy “%1” cannot be used. Check "
              "the proxy settings."_s.arg(name));

    server.on(HttpServer::anyPath, HttpServer::silence());
    EXPECT_EQ(download(secure, 400ms).sentence,
              u"The download of “https://github.com/x” stalled: the proxy “%1” did not answer "
              "within 1 seconds. Check the proxy settings and try again."_s.arg(name));
}

TEST_F(DownloadAnswerTest, namesAProxyOfAnotherFormAsItIsWrittenWithoutItsPassword)
{
    const QUrl secure(u"https://github.com/x"_s);
    for (const auto& [setting, sentence] :
         {std::pair("http://name:secret@no host:80", u"The proxy “no host:80” was not found."),
          std::pair("http://name:secret@host:no port", u"The proxy “host:no port” was not found."),
          std::pair("ftp://name:secret@127.0.0.1:1", u"The proxy “127.0.0.1:1” cannot be used.")}) {
        const EnvironmentScope proxy("https_proxy", setting);
        EXPECT_EQ(download(secure).sentence, u"Could not download “https://github.com/x”: %1 Check "
                                             "the proxy settings."_s.arg(sentence));
    }
}

TEST_F(DownloadAnswerTest, tellsAFailureBehindARedirectByWhatFailed)
{
    server.on(file, HttpServer::redirect(302, QUrl(u"http://127.0.0.1:1/file.zip"_s)));

    EXPECT_EQ(download(file).sentence,
              u"Could not download “%1”: The server “127.0.0.1” cannot be reached. "
              "Check the internet connection."_s.arg(server.url(file).toString()));
}

TEST_F(DownloadAnswerTest, takesARedirectWithoutAnAddressForAnAnswer)
{
    server.on(file, HttpServer::reply(302, "nowhere"));

    EXPECT_EQ(download(file).sentence,
              u"The server answered with HTTP 302 for %1."_s.arg(server.url(file).toString()));
}

TEST_F(DownloadAnswerTest, readsLittleOfWhatComesWithARedirect)
{
    server.on(file, [this](const HttpServer::Connection& connection) {
        connection.send(HttpServer::head(302, "Location: " + server.url(file).toEncoded() + '\n'));
        while (connection.send(QByteArray(64 * 1024, 'x'))) {
        }
    });

    EXPECT_TRUE(download(file).sentence.contains(u"is not understood"_s));
}

TEST_F(DownloadAnswerTest, doesNotTakeAnEarlyHintForTheAnswer)
{
    server.on(file, [](const HttpServer::Connection& connection) {
        connection.send("HTTP/1.1 103 Early Hints\r\nLink: </x>\r\n\r\n");
        connection.send(HttpServer::head(200, "Content-Length: 9\n"));
        connection.send("the bytes");
    });

    EXPECT_TRUE(download(file).value);
    EXPECT_EQ(folder.read(u"file.zip"_s), "the bytes");
}

TEST_F(DownloadAnswerTest, refusesAHeadWithoutAnEnd)
{
    server.on(file, [](const HttpServer::Connection& connection) {
        connection.send("HTTP/1.1 200 OK\r\n");
        while (connection.send("X-Header: " + QByteArray(8000, 'x') + "\r\n")) {
        }
    });

    EXPECT_TRUE(download(file).isPlatformError);
    EXPECT_TRUE(folder.names().isEmpty());
}

TEST_F(DownloadAnswerTest, failsOnABodyThatIsCutShort)
{
    server.on(file, [](const HttpServer::Connection& connection) {
        connection.send(HttpServer::head(200, "Content-Length: 1000\n"));
        connection.send("only this");
    });
    EXPECT_TRUE(download(file).isPlatformError);
    EXPECT_TRUE(folder.names().isEmpty());
}

TEST_F(DownloadAnswerTest, saysThatASilentServerStalled)
{
    server.on(file, HttpServer::silence());

    const auto outcome = download(file, 400ms);

    EXPECT_TRUE(outcome.isPlatformError);
    EXPECT_EQ(outcome.sentence, noAnswer());
}

TEST_F(DownloadAnswerTest, takesAHeadThatOnlyDripsInForNoAnswer)
{
    server.on(file, [](const HttpServer::Connection& connection) {
        connection.send("HTTP/1.1 200 OK\r\nX-Long: ");
        while (connection.send("x"))
            std::this_thread::sleep_for(20ms);
    });

    EXPECT_EQ(download(file, 400ms).sentence, noAnswer());
}

TEST_F(DownloadAnswerTest, saysThatABodyStalledAndLeavesNothing)
{
    server.on(file, [](const HttpServer::Connection& connection) {
        connection.send(HttpServer::head(200, "Content-Length: 1000\n"));
        connection.send("only this");
        connection.waitForHangUp();
    });

    const auto outcome = download(file, 2s);

    EXPECT_EQ(outcome.sentence,
              u"The download of “%1” stalled: 127.0.0.1 sent nothing for 2 seconds. "
              "Check the internet connection and try again."_s.arg(server.url(file).toString()));
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_TRUE(folder.names().isEmpty());
}

TEST_F(DownloadAnswerTest, isPatientWithASlowServer)
{
    server.on(file, [](const HttpServer::Connection& connection) {
        connection.send(HttpServer::head(200, "Content-Length: 8\n"));
        for (int i = 0; i < 8; ++i) {
            std::this_thread::sleep_for(300ms);
            connection.send("x");
        }
    });

    EXPECT_TRUE(download(file, 2s).value) << "It took longer, but was never silent so long.";
}

TEST_F(DownloadAnswerTest, saysWhatThePlayerCanDoAboutANetworkError)
{
    const auto refused = download(QUrl(u"http://127.0.0.1:1/file.zip"_s));
    EXPECT_TRUE(refused.isPlatformError);
    EXPECT_EQ(refused.sentence, u"Could not download “http://127.0.0.1:1/file.zip”: The server "
                                "“127.0.0.1” cannot be reached. Check the internet connection."_s);

    const auto unknown = download(QUrl(u"http://no-such-host.invalid/file.zip"_s));
    EXPECT_EQ(unknown.sentence,
              u"Could not download “http://no-such-host.invalid/file.zip”: The server "
              "“no-such-host.invalid” was not found. Check the internet connection."_s);

    server.on(file, [](const HttpServer::Connection&) {});
    EXPECT_EQ(download(file).sentence,
              u"Could not download “%1”: The connection to “127.0.0.1” was lost. "
              "Check the internet connection and try again."_s.arg(server.url(file).toString()));

    server.on(file,
              [](const HttpServer::Connection& connection) { connection.send("gibberish\r\n"); });
    EXPECT_EQ(download(file).sentence,
              u"Could not download “%1”: “127.0.0.1” sent an answer that is not "
              "understood. Try again later."_s.arg(server.url(file).toString()));
}
