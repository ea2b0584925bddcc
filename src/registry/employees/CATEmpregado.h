#pragma once
// The employee's work-accident communication (CAT, eSocial S-2210) as it is
// printed: one plain row built from the event, every code turned into its
// text (the fixed code lists, the two time formats, the eSocial code
// tables, the municipality and the ICD looked up by bound queries), and the
// clinic's five header variables. The CAT tab prints it with the template
// frxCAT; nothing here writes.
//
// The situation and disease-agent descriptions come from eSocial table 15
// (ES_TAB_AGENTE_CAUSA_SIT_GER_DOE): the database brings its accident
// situations (codes beginning with "2"); the disease agents stay without a
// description until an installation loads them.
// Database errors throw zk::DbError.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace CATEmpregado {

using zk::data::Connection;

// "0830" -> "08:30"; blank stays empty.
QString horaAcidente(const QString& hracid);
// "0415" -> "04 h, 15 m" (cut to 10 characters).
QString horasTrabalhadas(const QString& hrs);

// The fixed code lists of the printout, by the event's column.
enum class Lista {
    TipoAcidente, // TPACID
    TipoCAT, // TPCAT
    SimNao, // INDCATOBITO, INDCOMUNPOLICIA, ATEST_INDINTERNA, ATEST_INDAFAST
    Iniciativa, // INICIATCAT
    Afastamento, // HOUVEAFAST (1, 0)
    TipoLocal, // TPLOCAL
    TipoInscricao, // TPINSC
    Lateralidade, // LATERALIDADE
    OrgaoClasse, // EMITENTE_IDEOC
};
// The codes of a list with their texts, in the order the CAT form offers them.
const QList<QPair<QString, QString>>& opcoes(Lista lista);
// The text of a code; empty for a code the list does not have.
QString texto(Lista lista, const QVariant& codigo);

// The print row's fields, in order.
const QStringList& campos();
// The print row of one event (empty: a tab without CAT, every CAT field
// empty and the observation a single blank) for the employee.
QVariantMap linhaImpressao(Connection& c, const QVariantMap& evento, int codigoEmpregado, const QString& nome);

// The report's variables, from the CLINICA row of the company.
struct Clinica {
    QString nomeEmpresa;
    QString endereco;
    QString bairro;
    QString cepCidadeEstado;
    QString telefone;
};
Clinica clinica(Connection& c, int idEmpresa, const QString& razaoSocialEmpresa);
// The company's logo as the main window shows it (PARAMETROS of the company
// and operator); empty when none.
QByteArray logotipo(Connection& c, int idEmpresa, int idUsuario);

} // namespace CATEmpregado
