#pragma once
// The formatting listing laid out on the template of its grouping (shipped as
// resources): the listing rows of the three group groupings (the sector +
// group one optionally with its quantitative section), the exam rows of the
// two exam groupings. The listing screen shows the result in the preview
// under the grouping's title; tests dump it. A broken template throws
// zk::Error.

#include "pcmso/ListagemFormatacao.h"
#include "platform/report/PreparedReport.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace ListagensFormatacao {

struct Conteudo {
    ListagemFormatacao::Agrupamento agrupamento = ListagemFormatacao::SetorFormatacao;
    bool quantitativo = false; // sector + group only: each group's exams and employees
    int anoBase = 0;
    QVector<ListagemFormatacao::Linha> linhas;
    QVector<ListagemFormatacao::LinhaExame> exames; // the exam groupings
    ListagemFormatacao::Quantitativo totais; // with `quantitativo`
};

// The preview's title, also printed at the top of each page.
QString titulo(ListagemFormatacao::Agrupamento agrupamento, bool quantitativo);

// `agora` is the issue date and time of the footer (invalid: the clock).
zk::report::PreparedReport relatorio(const Conteudo& conteudo, const QDateTime& agora = {});

} // namespace ListagensFormatacao
