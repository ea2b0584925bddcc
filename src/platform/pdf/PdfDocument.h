#pragma once
// A PDF file read for its pages: the page count, each page's size and the
// page drawn as a picture. Widget-free, so rules may render annexes.
//
// open and fromData throw zk::Error when the bytes are not a PDF that can
// be read (a missing file, a damaged or password-protected one).

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

namespace zk::pdf {

class Document {
public:
    static Document open(const QString& path);
    static Document fromData(const QByteArray& data);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    int pageCount() const;
    // Page size in points (1/72 inch); page from 0.
    QSizeF pageSize(int page) const;
    // The page on a white background at the given resolution; throws
    // zk::Error for a page outside the document or one that cannot be drawn.
    QImage renderPage(int page, int dpi = 150) const;

private:
    struct Impl;
    explicit Document(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace zk::pdf
