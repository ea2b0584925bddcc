#pragma once
// The link of a risk agent to an eSocial Table-24 harmful-agent code (column
// AGENTE.CODIGO_ESOCIAL_NOCIVO_ASSOCIADO): the association codes that many
// agents may share, the code that is never linked, and the association
// itself with its refusals and questions in their order. No widgets: the
// association dialog and the catalogue hand in an Interlocutor that shows
// the messages and asks the questions through the dialog service.

#include <QList>
#include <QString>

#include <array>

namespace zk::data {
class Connection;
}

namespace AssociacaoNocivos {

// The absence of harmful agents: never linked.
inline const QString kAusencia = QStringLiteral("09.01.001");

// The codes that any number of agents may share, each with the title the
// refusal lists, in the refusal's order.
struct CodigoAssociacao {
    QString codigo;
    QString titulo;
};
const std::array<CodigoAssociacao, 18>& codigosAssociacao();
bool codigoAssociacao(const QString& codigo);

// What the association shows and asks.
class Interlocutor {
public:
    virtual ~Interlocutor() = default;
    virtual void erro(const QString& mensagem) = 0; // title "Erro"
    virtual void alertaESocial(const QString& titulo, const QString& mensagem) = 0;
    // Yes and No; true only for Yes.
    virtual bool pergunta(const QString& mensagem, const QString& titulo) = 0;
};

// Links the agent (company, number) to the Table-24 code, in this order:
// no such code (or an empty one) refused as an empty list; "09.01.001"
// refused; the code the agent already has refused; a link to another code
// that still exists asked about first (No stops); a code another agent
// holds refused through the eSocial alert unless it is an association code;
// the last question (No writes nothing). Returns false after a refusal or a
// No to the replacement, true otherwise (also after a No to the last
// question). A database failure rolls back and is told through erro();
// another desk's change of the link meanwhile is a failure too.
bool processaAssociacao(zk::data::Connection& c, int idEmpresa, int idAgente, const QString& codigo, Interlocutor& i);

// Clears the agent's link, in one transaction. Throws zk::Error when the
// agent is gone.
void desassocia(zk::data::Connection& c, int idEmpresa, int idAgente);

// The group titles of Table 24, in the order of the dialog's tabs.
const std::array<QString, 6>& gruposTabela24();
// Rows of Table 24 in a group, by sortable description; with a text, those
// whose description (without regard to case or accents) or, `porCodigo`,
// whose code contains it.
struct LinhaTabela24 {
    QString codigo;
    QString descricao;
    QString grupo;
    QString subgrupo;
};
QList<LinhaTabela24> tabela24(
    zk::data::Connection& c, const QString& grupo, const QString& texto = QString(), bool porCodigo = false);
// The description of a code; a null text when Table 24 has no such code.
QString descricaoTabela24(zk::data::Connection& c, const QString& codigo);

} // namespace AssociacaoNocivos
