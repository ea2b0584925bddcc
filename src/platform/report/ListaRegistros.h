#pragma once
// The registry list report that the registry screens print: a title with
// the time and the date (and an optional second line such as the company's
// name), the column titles on every page, one line per row of the list in
// its current order and a closing "Total de Registros: N". Built from the
// shipped template "ListaRegistros" (replaceable like every template).
// Optionally the rows form groups by one field (the data comes in that
// order): a heading with the field's value before each group and the
// group's own count after it.
// Throws zk::Error for a column whose field the data lacks.

#include "platform/report/DataSource.h"
#include "platform/report/PreparedReport.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <memory>

namespace zk::data {
class DataSet;
}

namespace zk::report {

struct ColunaLista {
    QString titulo;
    QString campo;
    double largura = 0; // report units; 0 shares the width left over
    Qt::Alignment alinhamento = Qt::AlignLeft;
    QString formato;    // display format, as in templates ("%2.2n", "dd/mm/yyyy")
};

struct OpcoesLista {
    QString subtitulo;                                     // e.g. the company's name
    QString textoTotal = QStringLiteral("Total de Registros: ");
    bool paisagem = false;
    QDateTime agora;                                       // invalid: now
    // Groups: a new group starts where `campoGrupo` changes; its heading is
    // `tituloGrupo` and the value, its footer `textoTotalGrupo` and its count.
    QString campoGrupo;                                    // empty: no groups
    QString tituloGrupo;                                   // e.g. "Departamento:"
    QString textoTotalGrupo = QStringLiteral("Total: ");
};

PreparedReport listaRegistros(const QString& titulo, std::shared_ptr<DataSource> dados,
                              const QVector<ColunaLista>& colunas, const OpcoesLista& opcoes = {});
PreparedReport listaRegistros(const QString& titulo, zk::data::DataSet& dados, const QVector<ColunaLista>& colunas,
                              const OpcoesLista& opcoes = {});

} // namespace zk::report
