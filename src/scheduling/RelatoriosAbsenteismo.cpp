/*
 * Turns rows already selected elsewhere into the two absence reports, and reads the clinic's
 * header lines from the database. Both reports follow one path: a MemoryTable is filled, put into
 * a ReportData under a data set name, and built with the template that modelo() loads. cabecalho()
 * is called apart, and its result is passed to listagem() with the two filter texts.
 */
#include "scheduling/RelatoriosAbsenteismo.h"

#include "core/GeralLookups.h"
#include "platform/data/Sql.h"
#include "platform/report/Template.h"

#include <QSqlRecord>

#include <memory>

static void carregaModelosAbsenteismo()
{
    Q_INIT_RESOURCE(absenteismo);
}

namespace RelatoriosAbsenteismo {

namespace {

// Both reports load their template through here, so the resource is registered, once, before the
// first load.
zk::report::Template modelo(const QString& nome)
{
    static const bool carregados = (carregaModelosAbsenteismo(), true);
    (void)carregados;
    return zk::report::Template::load(nome);
}

} // namespace

Cabecalho cabecalho(zk::data::Connection& c, int idEmpresa)
{
    Cabecalho k;
    const auto r = zk::data::Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, TELEFONE FROM CLINICA "
                       "WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    // With no CLINICA row for the company the header stays blank, without even the "TELEFONE: "
    // label.
    if (r.empty())
        return k;
    const QSqlRecord& l = r.front();
    auto texto = [&](int i) { return l.value(i).toString().trimmed(); };
    k.nomeEmpresa = texto(0);
    k.endereco = texto(1) + u'-' + texto(2);
    // The hyphen is removed and put back, so "12345678" and "12345-678" both print as "12345-678".
    // CIDADE holds a code, which is turned into the city's name with the help of the state.
    QString cep = texto(3);
    cep.remove(u'-');
    k.cepCidadeEstado = cep.left(5) + u'-' + cep.mid(5, 3) + u'-'
        + Geral::RetornaNomeCidade(c, l.value(4).toInt(), texto(5)).trimmed() + u'-' + texto(5);
    k.telefone = QStringLiteral("TELEFONE: ") + texto(6);
    return k;
}

zk::report::PreparedReport listagem(const QVector<ListagemAbsenteismo::Linha>& linhas, const Cabecalho& cab,
    const QString& filtro1, const QString& filtro2)
{
    auto t = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("ID_ABSENTEISMO"), QStringLiteral("EMPREGADO"), QStringLiteral("TIPO"),
            QStringLiteral("MEDICO"), QStringLiteral("PARECER"), QStringLiteral("EMISSOR"), QStringLiteral("CID10"),
            QStringLiteral("DATA_SAIDA"), QStringLiteral("DATA_RETORNO") });
    // The values follow the column list above by position. An absence still open has an invalid
    // return date, which prints as an empty text.
    for (const auto& l : linhas)
        t->appendRow({ l.idAbsenteismo, l.empregado, l.tipo, l.medico, l.parecer, l.emissor, l.cid10,
            l.saida.toString(QStringLiteral("dd/MM/yyyy")), l.retorno.toString(QStringLiteral("dd/MM/yyyy")) });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsAbsenteismo"), t);
    d.setVariable(QStringLiteral("Filtro1"), filtro1);
    d.setVariable(QStringLiteral("Filtro2"), filtro2);
    d.setVariable(QStringLiteral("Nome_Empresa"), cab.nomeEmpresa);
    d.setVariable(QStringLiteral("Endereco"), cab.endereco);
    d.setVariable(QStringLiteral("CEP_Cidade_Estado"), cab.cepCidadeEstado);
    d.setVariable(QStringLiteral("Telefone"), cab.telefone);
    return zk::report::build(modelo(QStringLiteral("RelAbsenteismo")), d);
}

zk::report::PreparedReport indice(const QVector<IndiceAbsenteismo::Linha>& linhas)
{
    auto t = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("IdEmpregado"),
        QStringLiteral("NomeEmpregado"), QStringLiteral("Mes"), QStringLiteral("QtdHorasPerdidas"),
        QStringLiteral("QtdHorasEfetivas"), QStringLiteral("Perdidas_Efetivas") });
    // The month is padded to two digits: mes 3 and ano 2024 give "03/2024".
    for (const auto& l : linhas)
        t->appendRow({ l.idEmpregado, l.nome, QStringLiteral("%1/%2").arg(l.mes, 2, 10, QLatin1Char('0')).arg(l.ano),
            l.horasPerdidas, l.horasEfetivas, IndiceAbsenteismo::textoPercentual(l) });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("mdTemp"), t);
    return zk::report::build(modelo(QStringLiteral("frRelAbsent")), d);
}

} // namespace RelatoriosAbsenteismo
