/*
 * Drives a billing run from its options to sorted tables and report flags, and holds the helpers
 * the passes share for building conditions, reading rows by key and converting column values. A
 * run is first checked by recusa; fatura then saves the invoice remarks in a transaction of their
 * own and opens a second one, under which the phases fill the tables through one Execucao. Order
 * matters: the daily table follows the clinical pass, and totals, summaries and closing follow
 * both passes. A cancel is noted in Execucao by progresso and ends in a fresh result without the
 * half-filled tables.
 */
#include "billing/Faturamento.h"

#include "billing/ExecucaoFaturamento.h"
#include "core/Instalacao.h"
#include "core/Progresso.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <cmath>

namespace Sql = zk::data::Sql;

namespace Faturamento {

namespace detail {

// Values per IN list: well under the engine's limit of an IN list.
constexpr int kPorLista = 500;

// Writes the list as groups of at most kPorLista values. With 1200 values there are three groups,
// covering indexes 0 to 499, 500 to 999 and 1000 to 1199.
void Filtro::emLista(const QString& coluna, const QString& prefixo, const QList<QVariant>& valores, bool negado)
{
    // An empty list of wanted values must match nothing, while an empty list of exclusions
    // excludes nothing and adds no condition.
    if (valores.isEmpty()) {
        if (!negado)
            e(QStringLiteral("1 = 0"));
        return;
    }
    QStringList grupos;
    for (qsizetype i = 0; i < valores.size(); i += kPorLista) {
        QStringList nomes;
        for (qsizetype j = i; j < std::min(valores.size(), i + kPorLista); ++j) {
            // The number runs on across the groups, so no name is used twice in a list. Two lists
            // in one statement need different prefixes, or the later values would replace the
            // earlier ones.
            const QString nome = prefixo + QString::number(j);
            nomes.append(u':' + nome);
            params.insert(nome, valores[j]);
        }
        grupos.append(
            coluna + (negado ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) + nomes.join(u", ") + u')');
    }
    // An excluded value must be absent from every group, hence AND; a wanted one may be in any
    // group, hence OR. The outer brackets keep that OR from mixing with the conditions around it.
    e(u'(' + grupos.join(negado ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + u')');
}

// Every condition here reads alias c, so the statement must join CLIENTE under that name. COALESCE
// lets clients with a null sending flag count as not sending.
void filtroEscopo(Execucao& x, Filtro& f)
{
    const OpcoesFaturamento& o = x.o;
    switch (o.filtroESocial) {
    case FiltroESocial::SemFiltro:
        break;
    case FiltroESocial::GeraXml:
        f.e(QStringLiteral("c.GERAR_EVENTOS_DO_ESOCIAL > 0 AND COALESCE(c.ESOCIAL_ENVIAR_AO_GOVERNO, 0) <= 0"));
        break;
    case FiltroESocial::GeraEEnvia:
        f.e(QStringLiteral("c.GERAR_EVENTOS_DO_ESOCIAL > 0 AND c.ESOCIAL_ENVIAR_AO_GOVERNO > 0"));
        break;
    case FiltroESocial::Toxicologico:
        f.e(QStringLiteral("c.ESOCIAL_ENVIAR_TOXICOLOGICO > 0 AND c.ESOCIAL_ENVIAR_AO_GOVERNO > 0"));
        break;
    }
    filtroClientes(x, f, QStringLiteral("f.ID_CLIENTE"));
}

// For a single client, an id of 0 adds no condition and all clients are billed. The holding test
// always reads c.ID_HOLDING, whichever client column was passed.
void filtroClientes(Execucao& x, Filtro& f, const QString& colunaCliente)
{
    const OpcoesFaturamento& o = x.o;
    switch (o.escopo) {
    case Escopo::Cliente:
        if (o.idCliente > 0)
            f.e(colunaCliente + QStringLiteral(" = :CLI"), QStringLiteral("CLI"), o.idCliente);
        break;
    case Escopo::Holding:
        f.e(QStringLiteral("c.ID_HOLDING = :HOLD"), QStringLiteral("HOLD"), o.idHolding);
        break;
    case Escopo::Selecao: {
        QList<QVariant> ids;
        for (int id : o.selecao)
            ids.append(id);
        f.emLista(colunaCliente, QStringLiteral("SEL"), ids);
        break;
    }
    }
}

// The cancel request is checked on each call, but the bar moves only when the whole percentage
// changes: with 250 rows, row 2 is still at 0 and row 3 moves it to 1. Row 0 is let through
// explicitly, since its percentage equals that of the row before it and the bar would not start at
// 0.
bool progresso(Execucao& x, qsizetype i, qsizetype total)
{
    if (x.progresso.cancelou()) {
        x.cancelado = true;
        return false;
    }
    if (total > 0 && (i == 0 || (i * 100 / total) != ((i - 1) * 100 / total)))
        x.progresso.avanca(int(i * 100 / total));
    return true;
}

// Expects bare digits: 12345678 becomes 12345-678.
QString formataCep(const QString& cep)
{
    if (cep.isEmpty())
        return {};
    return cep.left(5) + u'-' + cep.mid(5, 3);
}

// The client's name is not copied, because a walk-in line shows another one; each pass sets
// NOME_CLIENTE itself.
void copiaCliente(const DadosCliente& d, LinhaFatura& l)
{
    l.ENDERECO = d.endereco;
    l.BAIRRO = d.bairro;
    l.CEP = d.cep;
    l.CNPJ = d.cnpj;
    l.CNAE = d.cnae;
    l.TELEFONE = d.telefone;
    l.EMAIL = d.email;
    l.OPTANTE_SIMPLES = d.optanteSimples;
    l.FATURAMENTO_EXTERNO = d.faturamentoExterno;
    l.NOME_HOLDING = d.nomeHolding;
}

namespace {

// Keys per look-up statement; the last group is padded with its last key,
// so every group runs the one prepared text.
constexpr int kPorGrupo = 64;

// Runs `select` (a text ending where its key condition goes) for the keys
// of `ids` that `lido` does not know yet, `coluna` IN one group at a time,
// handing each row to `porLinha`.
void porGrupos(Execucao& x, const QString& select, const QString& coluna, const QSet<int>& ids,
    const std::function<bool(int)>& lido, const std::function<void(const Sql::RowValues::Row&)>& porLinha)
{
    // Only keys missing from the run's map are asked for. A key that had no row stays unknown and
    // is asked for again when the next pass names it.
    QList<int> faltam;
    for (int id : ids)
        if (!lido(id))
            faltam.append(id);
    if (faltam.isEmpty())
        return;
    // A set has no fixed order; sorting gives the same groups for the same keys on every run.
    std::sort(faltam.begin(), faltam.end());
    QStringList nomes;
    for (int i = 0; i < kPorGrupo; ++i)
        nomes.append(QStringLiteral(":K") + QString::number(i));
    const QString sql = select + coluna + QStringLiteral(" IN (") + nomes.join(u", ") + u')';
    // With 70 missing keys, the second group holds the last 6 and repeats the 70th in its other 58
    // parameters. A value repeated inside IN does not repeat its row, so porLinha sees each row
    // once.
    for (qsizetype i = 0; i < faltam.size(); i += kPorGrupo) {
        zk::data::Params p;
        for (int j = 0; j < kPorGrupo; ++j)
            p.insert(QStringLiteral("K") + QString::number(j), faltam[std::min(i + j, faltam.size() - 1)]);
        const Sql::RowValues linhas = Sql::rowValues(x.c, sql, p);
        for (qsizetype r = 0; r < linhas.size(); ++r)
            porLinha(linhas[r]);
    }
}

} // namespace

void leClientes(Execucao& x, const QSet<int>& ids)
{
    porGrupos(
        x,
        QStringLiteral("SELECT c.ID_CLIENTE, c.RAZAO_SOCIAL, c.ENDERECO, c.BAIRRO, c.CEP, c.CNPJ_CPF, c.CNAE, "
                       "c.TELEFONE, c.E_MAIL, c.RETER_IRRF, c.FATURAMENTO_EXTERNO, c.ID_HOLDING, h.DESCRICAO, "
                       "c.ID_REPRESENTANTE FROM CLIENTE c LEFT JOIN HOLDINGS h ON h.ID_HOLDING = c.ID_HOLDING WHERE "),
        QStringLiteral("c.ID_CLIENTE"), ids, [&](int id) { return x.clientes.contains(id); },
        [&](const Sql::RowValues::Row& r) {
            // Column 0 is the id, 1 to 12 are the block dadosClienteDe expects in its fixed order,
            // and 13 is the representative. A column inserted in the SELECT shifts these numbers.
            DadosCliente d = dadosClienteDe(r, 1);
            d.idRepresentante = inteiroDe(r.value(13));
            x.clientes.insert(inteiroDe(r.value(0)), d);
        });
}

void leMedicos(Execucao& x, const QSet<int>& ids)
{
    porGrupos(
        x, QStringLiteral("SELECT ID_MEDICO, NOME, INATIVO FROM MEDICO WHERE "), QStringLiteral("ID_MEDICO"), ids,
        [&](int id) { return x.medicos.contains(id); },
        [&](const Sql::RowValues::Row& r) {
            // Only the value 1 marks a physician inactive; a null counts as active.
            x.medicos.insert(inteiroDe(r.value(0)), { textoDe(r.value(1)), inteiroDe(r.value(2)) == 1 });
        });
}

void leResponsaveis(Execucao& x, const QSet<int>& ids)
{
    porGrupos(
        x, QStringLiteral("SELECT ID_RESPONSAVEL, NOME FROM RESPONSAVEIS WHERE "), QStringLiteral("ID_RESPONSAVEL"),
        ids, [&](int id) { return x.responsaveis.contains(id); },
        [&](const Sql::RowValues::Row& r) { x.responsaveis.insert(inteiroDe(r.value(0)), textoDe(r.value(1))); });
}

void leClientesAvulsos(Execucao& x, const QSet<int>& ids)
{
    porGrupos(
        x, QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE_AVULSO WHERE "), QStringLiteral("ID_CLIENTE"),
        ids, [&](int id) { return x.clientesAvulsos.contains(id); },
        [&](const Sql::RowValues::Row& r) { x.clientesAvulsos.insert(inteiroDe(r.value(0)), textoDe(r.value(1))); });
}

// Called once a line's texts are final, just before it is booked, because a text set later would
// keep its full length. Fields not named here are not cut.
void ajustaLarguras(LinhaFatura& l)
{
    l.DESC_SETOR = cortaTexto(l.DESC_SETOR, 60);
    l.NOME_CLIENTE = cortaTexto(l.NOME_CLIENTE, 80);
    l.ENDERECO = cortaTexto(l.ENDERECO, 80);
    l.BAIRRO = cortaTexto(l.BAIRRO, 35);
    l.CNAE = cortaTexto(l.CNAE, 15);
    l.TELEFONE = cortaTexto(l.TELEFONE, 30);
    l.DESC_FUNCAO = cortaTexto(l.DESC_FUNCAO, 40);
    l.MEDICO = cortaTexto(l.MEDICO, 50);
    l.NOME_HOLDING = cortaTexto(l.NOME_HOLDING, 80);
    l.Convenio = cortaTexto(l.Convenio, 80);
    l.NomeResponsavel = cortaTexto(l.NomeResponsavel, 60);
    l.DESC_EXAME = cortaTexto(l.DESC_EXAME, 256);
    l.NOME_EMP = cortaTexto(l.NOME_EMP, 40);
}

// Kinds and results are compared with single letters throughout the passes, and a padded CHAR
// value would fail those comparisons. A text of blanks only becomes empty; blanks on the left are
// kept.
QString textoDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    QString s = v.toString();
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// Null and 0 look the same in the result, so a caller that must tell them apart tests isNull
// first, as leChaves does.
int inteiroDe(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? 0 : v.toInt();
}

QDate dataDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return v.toDateTime().date();
}

// A value that comes as text is parsed as money first; if that fails, it goes on to the numeric
// path like any other.
Moeda moedaDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QString) {
        if (auto m = Moeda::fromTexto(v.toString()))
            return *m;
    }
    // A column of centavos comes as a double within a millionth of a whole
    // number of centavos, which Moeda::fromDouble rounds to that number:
    // taken directly, without its detour through a text.
    const double centavos = v.toDouble() * 100.0;
    // 19.99 times 100 comes out a hair under 1999 and is taken as 1999 centavos. 0.125 gives 12.5,
    // too far from a whole number, and is left to fromDouble. Near 1e13 neighbouring doubles are
    // about 0.002 apart, so the tolerance would prove nothing beyond that limit.
    const double inteiro = std::round(centavos);
    if (std::abs(centavos) < 1e13 && std::abs(centavos - inteiro) < 1e-6)
        return Moeda::fromCentavos(qint64(inteiro));
    return Moeda::fromDouble(v.toDouble());
}

} // namespace detail

using namespace detail;

// The end is midnight after the last day and is not part of the period. For 1 to 31 March it is 1
// April 00:00, so a record of 31 March at 18:00 counts. Queries must compare with < and not <=.
Periodo periodoDe(const QDate& inicial, const QDate& final_)
{
    return { QDateTime(inicial, QTime(0, 0)), QDateTime(final_.addDays(1), QTime(0, 0)) };
}

// Adds the wait text around the reading. The check in recusa calls ProcessaItensParteDe directly
// and so shows none.
std::vector<LancamentoParte> ProcessaItensParte(zk::data::Connection& c, const zk::Progresso& p)
{
    p.mostra(QStringLiteral("Processando faturamento à parte..."));
    auto lista = ProcessaItensParteDe(c);
    p.termina();
    return lista;
}

QString perguntaParte(const LancamentoParte& l)
{
    return QStringLiteral("Será feito o faturamento a parte para:\r\rData Lançamento: ")
        + l.DataLancamento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\rNome: ") + l.Nome
        + QStringLiteral(".\r\rConfirma ?");
}

namespace {

Resultado recusado(const QString& texto, CampoRecusa campo)
{
    Resultado r;
    r.estado = Resultado::Estado::Recusado;
    r.mensagem = texto;
    r.campo = campo;
    return r;
}

} // namespace

// The tests run in order and the first failure is the one reported, with the field it belongs to.
// Both dates are proved valid before they are compared. No value means the run may start.
std::optional<Resultado> recusa(zk::data::Connection& c, const OpcoesFaturamento& o)
{
    if (!o.dataInicial.isValid())
        return recusado(Texto::DatasInvalidas, CampoRecusa::DataInicial);
    if (!o.dataFinal.isValid())
        return recusado(Texto::DatasInvalidas, CampoRecusa::DataFinal);
    if (o.dataFinal < o.dataInicial)
        return recusado(Texto::DataInicialMaior, CampoRecusa::DataInicial);
    if (o.escopo == Escopo::Selecao && o.selecao.isEmpty())
        return recusado(Texto::SelecaoVazia, CampoRecusa::Nenhum);
    if (o.exame == CaixaExame::Separador)
        return recusado(Texto::TipoExame, CampoRecusa::Exame);
    if (o.escopo == Escopo::Holding && o.idHolding <= 0)
        return recusado(Texto::HoldingInexistente, CampoRecusa::Holding);
    // A negative discount would raise the total; an amount beyond the
    // column would be stored rounded.
    if (const QString r = Moeda::recusa(o.valorDesconto, QStringLiteral("Desconto Geral na Fatura")); !r.isEmpty())
        return recusado(r, CampoRecusa::Desconto);
    if (const QString r = Moeda::recusa(o.valorPorAtendimento, QStringLiteral("Valor por Atendimento")); !r.isEmpty())
        return recusado(r, CampoRecusa::ValorAtendimento);
    if (o.somenteParte) {
        // The list is read here, not emptied before the check.
        const auto lista = ProcessaItensParteDe(c);
        // The choice is compared with a fresh list, so a posting that is no longer in it is
        // refused.
        const bool escolhida = std::any_of(
            lista.begin(), lista.end(), [&](const LancamentoParte& l) { return l.IdCodigo == o.idParteEscolhida; });
        if (!escolhida)
            return recusado(Texto::SemParte, CampoRecusa::Parte);
    }
    return std::nullopt;
}

Resultado fatura(zk::data::Connection& c, const Contexto& ctx, const OpcoesFaturamento& o, const zk::Progresso& p)
{
    // Comes before any write: a refused run leaves the stored remarks as they were.
    if (auto r = recusa(c, o))
        return *r;

    Resultado resultado;
    Tabelas& t = resultado.tabelas;
    t.totaisAvulso.clear();
    // Every code starts at zero in this order, so a code without lines still has its entry.
    for (const char* cod : { "ADM", "PER", "MUD", "RET", "DEM", "AVA", "ESP", "ATE", "HOM", "PNE", "ASS", "EXA" })
        t.totaisAvulso.append({ QString::fromLatin1(cod), TotalAvulso {} });
    QStringList ids;
    if (o.escopo == Escopo::Selecao)
        for (int id : o.selecao)
            ids.append(QString::number(id));
    // The selected ids as one text, such as 3,8,12; empty for the other scopes.
    t.chave_selecao = ids.join(u',');

    // The invoice remarks: the run's one write, its own unit of work. A
    // failure is reported and the run goes on.
    try {
        // Committed before the reading starts, so a later cancel does not undo it. The cancelled
        // result therefore carries observacoesGravadas over.
        zk::data::Transaction tr(c);
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET INSTRUCOES_FATURA = :T"),
            { { QStringLiteral("T"), o.observacoesFatura } });
        tr.commit();
    } catch (const zk::Error&) {
        resultado.observacoesGravadas = false;
    }

    const zk::FimDoProgresso fim(p); // however the run ends
    zk::data::Transaction leitura(c); // one snapshot for the whole run
    // Holds references to the connection, context, options and tables, so what the phases write
    // goes straight into resultado. The members not listed start at their defaults and must be set
    // before the first phase runs.
    Execucao x { c, ctx, o, t, periodoDe(o.dataInicial, o.dataFinal) };
    x.progresso = p;
    {
        // This p hides the progress parameter inside the block, which is why x.progresso is set
        // before it. Without a parameter row the three switches stay 0.
        const ParametrosGerais p = ParametrosGerais::le(c);
        if (p.existe()) {
            x.faturamentoPorConvenios = p.FATURAMENTO_POR_CONVENIOS();
            x.avulsoCadastrado = p.AVULSO_CADASTRADO();
            x.informarQtdParcelas = p.INFORMAR_QTD_PARC_FAT_SERVI();
        }
    }
    // The variants decide which conditions and courtesy rules apply, so they must be known before
    // a pass builds its filter.
    x.varianteCortesia = Variantes::instalacao().ativa(V::Cortesia);
    x.varianteFaturarGuia = Variantes::instalacao().ativa(V::FaturarGuia);
    x.varianteFaturarExceto = Variantes::instalacao().ativa(V::FaturarExceto);
    x.precos = std::make_unique<Geral::CalculoPreco>(
        c, Geral::CalculoPreco::Estado { ctx.idEmpresa, QString(), ctx.clienteAvulso });

    if (o.numeracaoAso && !o.somenteParte) {
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_ASOCONTROLE, ID_ASO, ID_FICHA, ID_USUARIO, DATA, NUMERO_INICIAL, "
                                "NUMERO_FINAL FROM ASO_NUMERO_CONTROLE WHERE DATA >= :INI AND DATA < :FIM "
                                "ORDER BY DATA, ID_ASOCONTROLE"),
                 { { QStringLiteral("INI"), x.periodo.inicio }, { QStringLiteral("FIM"), x.periodo.fim } }))
            t.numeracaoAso.push_back({ inteiroDe(r.value(0)), inteiroDe(r.value(1)), inteiroDe(r.value(2)),
                inteiroDe(r.value(3)), r.value(4).toDateTime(), inteiroDe(r.value(5)), inteiroDe(r.value(6)) });
    }
    // Runs in every case, also when only the separate posting is billed, and ahead of the passes,
    // so its lines come first in mdTemp until the final sort.
    LancaServicoEParte(x);
    // Depends on the client id alone, not on the scope.
    if (o.idCliente > 0) {
        const QVariant envia = Sql::value(c,
            QStringLiteral("SELECT ESOCIAL_ENVIAR_AO_GOVERNO FROM CLIENTE "
                           "WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), o.idCliente } });
        t.EnviaAoeSocial = inteiroDe(envia) >= 1;
    }
    if (!o.somenteParte) {
        vidas(x);
        const bool clinica
            = o.exame == CaixaExame::Todos || o.exame == CaixaExame::Clinicos || o.exame == CaixaExame::Tipo;
        if (clinica) {
            x.progresso.mostra(QStringLiteral("Processando... PASSO: 1 de 4"));
            // The daily table uses names the clinical pass stored, so it comes after it, and only
            // when records were found and nobody cancelled.
            if (passaClinica(x) > 0 && !x.cancelado) {
                diario(x);
                if (o.imprimirResponsaveis)
                    responsaveis(x, false);
            }
        }
        // mostrarComplementares adds this pass to selections that would otherwise run the clinical
        // one only, such as a single kind.
        const bool complementar = o.exame == CaixaExame::Todos || o.exame == CaixaExame::Complementares
            || o.exame == CaixaExame::Esporadicos || o.exame == CaixaExame::Repetido || o.mostrarComplementares;
        if (complementar && !x.cancelado) {
            x.progresso.mostra(QStringLiteral("Processando... PASSO: 2 de 4"));
            passaComplementar(x);
        }
        if (o.imprimirResponsaveis && !x.cancelado) {
            responsaveis(x, true);
            ordenaResponsaveis(x);
        }
    }
    // The price object works on the same connection, so it is released before the snapshot ends.
    x.precos.reset();
    leitura.rollback(); // it only read
    // A new result is returned instead of the one being filled, so the caller does not receive
    // tables cut off in the middle.
    if (x.cancelado) {
        Resultado r;
        r.estado = Resultado::Estado::Cancelado;
        r.mensagem = Texto::Cancelado;
        r.observacoesGravadas = resultado.observacoesGravadas;
        return r;
    }

    totais(x);
    resumos(x);
    // Billing by number of lives may end without a line, so an empty table is not reported as an
    // empty run in that case. The closing still runs either way.
    if (t.mdTemp.empty() && !o.fatPorQtdVida) {
        resultado.nenhumRegistro = true;
        resultado.mensagem = Texto::NenhumRegistro;
    }
    fechamento(x);
    // Groupings other than exam and employee share the last order. The sort waits until fechamento
    // is done.
    t.ordemTemp = o.agrupamento == Agrupamento::Exame ? OrdemTemp::Index1
        : o.agrupamento == Agrupamento::Empregado     ? OrdemTemp::Index2
                                                      : OrdemTemp::Index6;
    ordena(t.mdTemp, t.ordemTemp);

    Relatorios& rel = resultado.relatorios;
    // The invoice report is left out only when accounts receivable and the report of those
    // responsible are both asked for; either alone does not suppress it.
    rel.faturamento = o.imprimirFaturamento && !(o.contasReceber && o.imprimirResponsaveis);
    rel.agrupamento = o.agrupamento;
    rel.resumo = o.imprimirResumo;
    rel.resumoHolding = o.imprimirResumo && o.agruparHoldings;
    rel.resumoAvulsos = o.resumoAvulsos;
    rel.comissao = o.imprimirComissao;
    rel.diario = o.imprimirDiario;
    rel.responsaveis = o.imprimirResponsaveis;
    rel.numeracaoAso = o.numeracaoAso;
    return resultado;
}

} // namespace Faturamento
