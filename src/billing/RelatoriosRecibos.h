#pragma once
// The printed receipts and the numbered list of receipts, prepared on the
// templates in templates/ (ReciboComDocumentos, ReciboSemDocumentos,
// ReciboFicha, ListagemRecibos).

#include "billing/Recibos.h"
#include "platform/report/PreparedReport.h"

#include <QByteArray>

namespace Faturamento {

struct ImpressaoRecibo {
    Recibo recibo;
    ClinicaRecibo clinica;
    QString localData; // localDataRecibo
    QByteArray logotipo; // the parameters' LOGOTIPO_EMPRESA; empty or unreadable: no picture
    bool semDocumentos = false; // "Ocultar CNPJ/CPF"
    bool umaVia = false; // "Imprimir somente 1 via do recibo"
};

// Two copies on one A4 page, or the upper one alone.
zk::report::PreparedReport relatorioRecibo(const ImpressaoRecibo& i);
// The automatic receipt of a medical record: two pages, with its exams.
zk::report::PreparedReport relatorioReciboFicha(const ImpressaoRecibo& i, const ReciboFicha& ficha);
// "LISTAGEM DE EMISSÃO DE RECIBOS"; `agora` prints as its time and date.
zk::report::PreparedReport relatorioListagemRecibos(
    const std::vector<LinhaListagemRecibo>& linhas, const QDateTime& agora);

// "São paulo-Sp., 5 de março de 2024": the default city of the operator's
// parameters with its state, else `localInstalacao` (the installation's
// receipt place, "CIDADE-UF., "), and the date in words.
QString localDataRecibo(
    zk::data::Connection& c, int idEmpresa, int idUsuario, const QDate& data, const QString& localInstalacao);

} // namespace Faturamento
