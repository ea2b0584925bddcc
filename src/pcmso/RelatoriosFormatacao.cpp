/*
 * Builds the formatting report from data already in memory: sectors, groups and their exams,
 * agents and functions are flattened into four in-memory tables, which a template then lays out
 * together with the header and footer texts. The footer is fetched separately by rodapeEmpresa, so
 * relatorio itself needs no connection. ID_ESCOPO is repeated in all four tables as the key that
 * ties detail rows to their group. When exams are hidden, their rows are left out and the bands
 * that would show them are switched off.
 */
#include "pcmso/RelatoriosFormatacao.h"

#include "core/GeralLookups.h"
#include "platform/data/Sql.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QRegularExpression>
#include <QSqlRecord>

#include <memory>

namespace R = zk::report;
namespace F = RelatorioFormatacao;
namespace Sql = zk::data::Sql;

// Q_INIT_RESOURCE declares an external function, so Qt requires it outside any namespace. That is
// why this wrapper stands at global scope, ahead of the namespace that calls it.
static void carregaModelosRelatorios()
{
    Q_INIT_RESOURCE(relatorios);
}

namespace RelatoriosFormatacao {

namespace {

R::Template modelo(const QString& nome)
{
    // The static's initialiser runs once, on the first template load, and the comma expression
    // turns the void call into a bool to store. Registration has to come before the load, which
    // looks the template up by name.
    static const bool carregados = (carregaModelosRelatorios(), true);
    (void)carregados;
    return R::Template::load(nome);
}

std::shared_ptr<R::MemoryTable> tabela(const QStringList& campos)
{
    return std::make_shared<R::MemoryTable>(campos);
}

QString marca(bool b)
{
    return b ? QStringLiteral("X") : QString();
}

} // namespace

QString cepCidadeEstado(const QString& cep, const QString& cidade, const QString& estado)
{
    // "12.345-678" is reduced to "12345678" and then cut into "12345" and "678"; digits after the
    // eighth are dropped.
    QString digitos = cep;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const QString local = cidade + u'-' + estado;
    if (digitos.isEmpty())
        return local;
    return digitos.left(5) + u'-' + digitos.mid(5, 3) + u'-' + local;
}

Rodape rodapeEmpresa(zk::data::Connection& c, int idEmpresa)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, TELEFONE, CEP, CIDADE, ESTADO FROM CLINICA WHERE "
                       "ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    Rodape d;
    if (r.empty())
        return d;
    const QSqlRecord& l = r.front();
    // The numbers passed to texto are positions in the SELECT list above, so adding or moving a
    // column there means renumbering every use below.
    auto texto = [&](int i) { return l.value(i).toString().trimmed(); };
    d.nomeEmpresa = texto(0) + QStringLiteral("-") + texto(1) + QStringLiteral("-") + texto(2);
    d.telefone = texto(3);
    const QString estado = texto(6);
    // CIDADE holds a city number, not a name, so it is read as an int and looked up together with
    // the state.
    d.cepCidadeEstado
        = cepCidadeEstado(texto(4), Geral::RetornaNomeCidade(c, l.value(5).toInt(), estado).trimmed(), estado);
    return d;
}

R::PreparedReport relatorio(
    const QVector<F::Setor>& setores, const QString& nomeCliente, const Rodape& rodape, bool ocultarExames)
{
    auto grupos = tabela(
        { QStringLiteral("ID_ESCOPO"), QStringLiteral("ID_SETOR"), QStringLiteral("SETOR"), QStringLiteral("GRUPO"),
            QStringLiteral("PERIODICIDADE"), QStringLiteral("OBS_EXAMES"), QStringLiteral("LEGENDA_AGENTES") });
    auto exames = tabela({ QStringLiteral("ID_ESCOPO"), QStringLiteral("DESCRICAO"), QStringLiteral("ADM"),
        QStringLiteral("PER"), QStringLiteral("MUD"), QStringLiteral("RET"), QStringLiteral("DEM"),
        QStringLiteral("MESES_APOS_ADMISSAO"), QStringLiteral("MESES_PERIODICIDADE") });
    auto agentes = tabela({ QStringLiteral("ID_ESCOPO"), QStringLiteral("AGENTE") });
    auto funcoes = tabela({ QStringLiteral("ID_ESCOPO"), QStringLiteral("FUNCAO") });
    for (const F::Setor& s : setores)
        for (const F::Grupo& g : s.grupos) {
            // The values follow the column order given to tabela; the same holds for the three
            // detail tables.
            grupos->appendRow({ g.idEscopo, s.codigo, s.descricao, g.descricao, g.periodicidade.trimmed(),
                g.observacoes.trimmed(), g.legendaAgentes });
            // The table stays empty when exams are hidden but is still registered below under its
            // name.
            if (!ocultarExames)
                for (const F::Exame& e : g.exames)
                    exames->appendRow({ g.idEscopo, e.nome, marca(e.tipos[0]), marca(e.tipos[1]), marca(e.tipos[2]),
                        marca(e.tipos[3]), marca(e.tipos[4]), e.mesesAposAdmissao, e.mesesPeriodicidade });
            for (const QString& a : g.agentes)
                agentes->appendRow({ g.idEscopo, a });
            for (const QString& f : g.funcoes)
                funcoes->appendRow({ g.idEscopo, f });
        }
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdGrupos"), grupos);
    d.addDataSet(QStringLiteral("mdExames"), exames);
    d.addDataSet(QStringLiteral("mdAgentes"), agentes);
    d.addDataSet(QStringLiteral("mdFuncoes"), funcoes);
    d.setVariable(QStringLiteral("Nome_Cliente"), nomeCliente);
    d.setVariable(QStringLiteral("Nome_Empresa"), rodape.nomeEmpresa);
    d.setVariable(QStringLiteral("TelefoneEmpresa"), rodape.telefone);
    d.setVariable(QStringLiteral("Cep_Cidade_Estado"), rodape.cepCidadeEstado);
    // Hidden exams take their periodicity section and observations with them.
    d.beforeBand = [ocultarExames](R::BandEvent& e) {
        // Bands are recognised by name, so renaming one of these in the template would leave it
        // visible when exams are hidden.
        if (ocultarExames
            && (e.band.name == QLatin1String("ExamesCab") || e.band.name == QLatin1String("ExamesRodape")
                || e.band.name == QLatin1String("DetailExames")))
            e.visible = false;
    };
    return R::build(modelo(QStringLiteral("RelatorioFormatacao")), d);
}

} // namespace RelatoriosFormatacao
