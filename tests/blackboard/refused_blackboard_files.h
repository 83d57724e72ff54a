#pragma once
// Blackboard files the text reader refuses, each with the reason the teacher is given: text in
// another encoding, a NUL byte, a binary file, a line far too long and a file far too large.

#include "blackboard/blackboard_file.h"
#include "common/textfile.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace blackboardtest {

struct RefusedFile {
    const char *name;
    QByteArray bytes;
    QString reason;
};

inline std::vector<RefusedFile> RefusedBlackboardFiles()
{
    const QString text = QStringLiteral("(1)　25＋47\r\n(2)　3＋4\r\n\r\n＝72\r\n＝7\r\n\r\n");
    QByteArray withNul = rt::EncodeCp932(text).value();
    withNul.insert(withNul.indexOf("\r\n\r\n") + 4, '\0'); // at the start of line 4
    const QByteArray longProblem = "(1)" + QByteArray(blackboard::BlackboardFileBounds.maxLineLength + 1, '9');
    return {
        {"UTF-8 text", text.toUtf8(), QStringLiteral("1行目に読み取れない文字があります。")},
        {"NUL byte", withNul, QStringLiteral("4行目に読み取れない文字があります。")},
        {"binary", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16),
         QStringLiteral("1行目に読み取れない文字があります。")},
        {"problem line too long", "(1)1+1\r\n" + longProblem + "\r\n\r\n2\r\n2\r\n\r\n",
         QStringLiteral("2行目が長すぎます。")},
        {"5 MB problem line", "(1)" + QByteArray(5 * 1024 * 1024, '9') + "\r\n\r\n1\r\n\r\n",
         QStringLiteral("64KBをこえるファイルは読み込めません。")},
    };
}

} // namespace blackboardtest
