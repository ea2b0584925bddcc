#pragma once
// The report engine: build(template, data) -> PreparedReport in one
// deterministic pass, each object evaluated once in print order. Report
// screens fill a ReportData with their data sets, variables and handlers and
// hand the result to the preview, a printer or a PDF (Render.h).
//
// Text items: [Name] (a variable: the resolver first, then the variables
// map; unknown names print nothing), [ds."FIELD"] or [ds.FIELD] (the current
// row of a data set), [Page], [TotalPages], [Date], [Time], [Line] (row number
// in its data band), [Count(Band)], [Sum(ds."FIELD", Band)]; "[[" prints "[".
// Values are inserted as literal text and never evaluated again.
// Aggregates count the rows of their band: a group footer's per group, a page
// footer's per page, any other's over the whole band.
//
// Errors (zk::Error): a field the bound data set lacks, a band named in an
// aggregate that does not exist, and whatever the handlers throw, which
// stops the build.

#include "platform/report/DataSource.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Template.h"

#include <QDateTime>
#include <QHash>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace zk::data {
class DataSet;
}

namespace zk::report {

class ReportData;

// Before a band prints: hide it, change its height, attach a child band
// (the name of a child band of the page).
// `page` is the page being filled (1-based) and `templatePage` the page of the
// template it belongs to; a band that does not fit there still moves on, so
// afterBand tells where it printed.
struct BandEvent {
    const BandDef& band;
    bool visible;
    double height;
    QString child;
    ReportData& data;
    int page = 0;
    const PageDef* templatePage = nullptr;
};

// After a band printed: the page its top landed on (1-based), for tables of
// contents and indexes.
struct PrintedBand {
    const BandDef& band;
    int page;
    const PageDef& templatePage;
    ReportData& data;
};

// Before an object prints: the object as it will print (a copy of its
// definition): show, hide, move, change the text or the font, set the
// picture, tick the check box. The text is evaluated after the handler.
struct ObjectEvent {
    ObjectDef& object;
    const BandDef& band;
    ReportData& data;
    int page = 0;
    const PageDef* templatePage = nullptr;
};

class ReportData {
public:
    using Resolver = std::function<std::optional<QVariant>(const QString& name)>;

    void addDataSet(const QString& name, std::shared_ptr<DataSource> source);
    void addDataSet(const QString& name, zk::data::DataSet& dataSet); // through DataSetSource
    DataSource* dataSet(const QString& name) const;
    // Row the engine is on for the data set (0 before its band prints).
    int currentRow(const QString& name) const { return m_cursor.value(chave(name), 0); }
    QVariant value(const QString& dataSet, const QString& field) const; // at the current row

    void setVariable(const QString& name, const QVariant& value) { variables.insert(name, value); }

    QVariantMap variables;
    Resolver resolver;                          // a value, an empty value, or nullopt (not mine)
    std::function<void(BandEvent&)> beforeBand;
    std::function<void(ObjectEvent&)> beforeObject;
    std::function<void(const PrintedBand&)> afterBand;
    QDateTime now;                              // [Date] and [Time]; invalid: the clock at build

private:
    friend class Builder;
    void setCursor(const QString& name, int row);
    // The upper-cased name the data sets and cursors are kept under, kept
    // per name as spelt: a report asks the same few for every value.
    const QString& chave(const QString& name) const;
    QHash<QString, std::shared_ptr<DataSource>> m_sources;
    QHash<QString, int> m_cursor;
    mutable QHash<QString, QString> m_chaves;
};

PreparedReport build(const Template& tpl, ReportData& data);

// A value as the format shows it ("%2.2n", "%2.2f", "%2.0n", masks such as
// "#,##0.00", "0.0" or "R$ #,##0.00", "dd/mm/yyyy", "hh:nn:ss"); Brazilian
// separators; dates "dd/MM/yyyy" without a format.
QString formatValue(const QVariant& v, const QString& format);

} // namespace zk::report
