#pragma once
// The steps of a PCMSO print between the checks and the document that are
// rules of their own: the question when the annual report filters other
// dates than the programme period, the refusal without a chosen
// pre-introduction, the stored "Ocultar PÁGINAS" choice and the client's
// chosen annexes stored again for the print. The assistant runs them in
// this order around the delivery record. Rules only.

#include "documents/Assistente.h"
#include "documents/Conteudos.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace ImpressaoPCMSO {

using zk::data::Connection;

// The question (title "Atenção", Yes/No) when the annual report's filter
// differs from the programme period in either date; nothing when both agree.
// Yes keeps the filter dates as the period of the print.
std::optional<QString> perguntaDatasRelatorio(
    const QDate& inicio, const QDate& fim, const QDate& filtroInicio, const QDate& filtroFim);

// "Não há pré-introducção selecionada no PCMSO" when the pre-introduction
// part is ticked and the client has chosen none for the PCMSO.
std::optional<QString> semPreIntroducao(Connection& c, int idCliente, const Assistente::Partes& partes);

// The ticked parts that cannot print, in the part list's order: the
// pre-introduction without one chosen, the schedule without one of the
// programme years (`anoIniCrono`; the period text for its message). With the
// schedule ticked and found, `idCronograma` is it, stored as the company's.
struct Partes {
    QList<Assistente::ParteRecusada> recusadas;
    int idCronograma = 0;
};
Partes verificaPartes(Connection& c, int idEmpresa, int idCliente, const Assistente::Partes& partes, int anoIniCrono,
    const QString& periodo);

// PARAMETROS.OCULTAR_PAGINA of the company and operator (1 or 0) in its own
// transaction; false, rolled back, on failure: the print goes on.
bool gravaOcultarPagina(Connection& c, int idEmpresa, int idUsuario, bool ocultar);

// The client's PCMSO annexes stored again as chosen, in print order.
QVector<AnexosSel::Selecionado> anexos(Connection& c, int idCliente, bool ordemPersonalizada);

} // namespace ImpressaoPCMSO
