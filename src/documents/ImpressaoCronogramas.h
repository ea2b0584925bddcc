#pragma once
// The printouts of one schedule (the action list and the month chart) and
// the schedule listing's two layouts, as prepared reports.

#include "documents/Cronogramas.h"
#include "documents/ListagemCronogramas.h"
#include "platform/report/PreparedReport.h"

#include <QDateTime>
#include <QList>

namespace ImpressaoCronogramas {

// One action of the schedule as the printouts show it (the listing's row;
// TipoAtiv "O" when the action has none).
using Linha = ListagemCronogramas::Linha;
// The schedule's actions, by code; the list sorts them by description and
// the chart by initial date.
QList<Linha> linhas(zk::data::Connection& c, Cronogramas::Tipo tipo, int idEmpresa, int idCronograma);

// "Período de Referência: março/2024 a fevereiro/2025".
QString tituloCronograma(const QDate& inicio, const QDate& fim, int anoIni, int anoFim);

// Preview titles.
QString tituloVisualizador(); // "Listagem de Cronogramas de Ações do PCMSO"

zk::report::PreparedReport listaAcoes(QList<Linha> linhas, const QDateTime& agora);
// The chart's columns start at the period's start month; the 13th shows only
// when the period spans more than twelve calendar months.
zk::report::PreparedReport grafico(QList<Linha> linhas, const QDate& inicio, const QDate& fim, int anoIni, int anoFim);

zk::report::PreparedReport listagem(
    const QList<ListagemCronogramas::Linha>& linhas, const ListagemCronogramas::Filtro& filtro, const QDateTime& agora);

} // namespace ImpressaoCronogramas
