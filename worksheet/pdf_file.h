// An A4 PDF made in memory and written as a file whole or not at all: a
// sheet or a class's report is some tens of kilobytes, so it reaches the
// disk in one write, which either all succeeds or changes nothing.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace crossword {

// The pages `paint` draws, each on the whole A4 sheet (`sheet`, in the
// writer's pixels), as a PDF of that title; nothing when they could not be
// painted. Needs a QGuiApplication.
std::optional<QByteArray> A4Pdf(const QString& title,
                                const std::function<bool(QPainter& painter, const QRectF& sheet)>& paint);

// Writes the PDF as the file (WriteFileAtomically); why not, in Russian
// (`notPainted` when there is no PDF), or nothing once written.
std::optional<QString> WritePdfFile(const QString& path, const std::optional<QByteArray>& pdf,
                                    const QString& notPainted);

}  // namespace crossword
