#include "finance/Caixa.h"

#include "LancamentosTeste.h"
#include "finance/Historicos.h"
#include "finance/Pagar.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace C = Caixa;
namespace P = Pagar;
namespace F = zktest::financeiro;
namespace Sql = zk::data::Sql;

namespace {

Moeda m(double v)
{
    return Moeda::fromDouble(v);
}

// Rows written before the settlement id existed: the same rows without it.
void semIdDeBaixa(zk::data::Connection& c)
{
    Sql::exec(c, QStringLiteral("UPDATE MOVIMENTACAO SET ID_BAIXA = NULL"));
}

} // namespace

class CaixaTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        conta = F::conta(db(), 1, QStringLiteral("ALUGUEL"));
        fornecedor = F::fornecedor(db(), 1, QStringLiteral("IMOBILIARIA SOL"));
        centro = F::centroCusto(db(), 1, QStringLiteral("ADMINISTRATIVO"));
        historico = Historicos::grava(db(), 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
    }
    P::Titulo novo(double valor, const QString& documento = QStringLiteral("NF 77"))
    {
        P::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.historico = historico;
        t.centroCusto = centro;
        t.documento = documento;
        t.emissao = QDate(2027, 3, 1);
        t.vencimento = QDate(2027, 3, 10);
        t.valor = m(valor);
        t.obs = QStringLiteral("MARCO");
        return t;
    }
    QVariantMap lancado(const P::Titulo& t) { return P::carrega(db(), 1, P::grava(db(), 1, t, 0, {}).first()); }
    // Settles `t` (written first) paying `pago`.
    P::Baixa baixa(P::Titulo t, double pago, bool parcial = false)
    {
        const QVariantMap carregado = t.codigo > 0 ? P::carrega(db(), 1, t.codigo) : lancado(t);
        P::Titulo x = P::titulo(carregado);
        x.multa = t.multa;
        x.juros = t.juros;
        x.pagamento = QDate(2027, 3, 12);
        x.pago = m(pago);
        return P::baixa(db(), 1, x, carregado, {}, parcial);
    }
    QList<int> movimentos()
    {
        QList<int> l;
        for (const QSqlRecord& r :
            Sql::rows(db(), QStringLiteral("SELECT CODIGO FROM MOVIMENTACAO WHERE ID_EMPRESA = 1 ORDER BY CODIGO")))
            l << r.value(0).toInt();
        return l;
    }
    C::Estorno estorna(int movimento) { return C::estorna(db(), 1, C::carrega(db(), 1, movimento)); }
    int pagares() { return F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR")); }
    int conta = 0, fornecedor = 0, centro = 0, historico = 0;
};

// Each settlement as written now and as older data without settlement ids.
class CaixaBaixasTest : public CaixaTest, public ::testing::WithParamInterface<bool> {
protected:
    bool legado() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Baixas, CaixaBaixasTest, ::testing::Values(false, true),
    [](const auto& i) { return i.param ? std::string("Legado") : std::string("ComIdDaBaixa"); });

// Two partial payments of 300,00 (the first with a fine) and another
// payable settled whole: undoing the second payment gives back one payable
// of 300,00 on the account and removes every partial row, the other
// settlement untouched.
TEST_P(CaixaBaixasTest, EstornoDosPagamentosParciais)
{
    P::Titulo t = novo(300);
    t.codigo = lancado(t).value("CODIGO").toInt();
    t.multa = m(5);
    baixa(t, 100, true);
    t.multa = Moeda();
    const P::Baixa segunda = baixa(t, 50, true);
    const P::Baixa outra = baixa(novo(80, QStringLiteral("NF 78")), 80);
    if (legado())
        semIdDeBaixa(db());
    ASSERT_EQ(movimentos().size(), 4);

    const C::Estorno e = estorna(segunda.movimentos.first());
    EXPECT_FALSE(e.recusado);
    EXPECT_EQ(e.mensagem(),
        QStringLiteral("Exclusão de registro efetuada com sucesso\rForam eliminados todos os pagamentos parciais "
                       "deste título.\rCheque o Contas a Pagar"));
    EXPECT_EQ(movimentos(), outra.movimentos);
    ASSERT_EQ(pagares(), 1);
    const P::Titulo volta = P::titulo(P::carrega(db(), 1, e.titulo));
    EXPECT_EQ(volta.valor, m(300));
    EXPECT_EQ(volta.conta, conta);
    EXPECT_EQ(volta.documento, QStringLiteral("NF 77"));
    EXPECT_FALSE(volta.parcial);
    EXPECT_FALSE(db().inTransaction());
}

// Two apportioned settlements of one history over two cost centres, the
// first with a fine: undoing a share of the first puts 10,00 back on the
// payable's own cost centre and removes all its shares only.
TEST_P(CaixaBaixasTest, EstornoDoRateio)
{
    const int comercial = F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
    Historicos::Rateio r = Historicos::monta(db(), 1, 0);
    for (Historicos::Entrada& x : r)
        x.centesimos = Historicos::emCentesimos(50);
    const int luz = Historicos::grava(db(), 1, { { "DESCRICAO", "LUZ" }, { "RATEIO", "S" } }, true, {}, r);
    auto rateada = [&](double valor, double multa) {
        P::Titulo t = novo(valor);
        t.historico = luz;
        t.centroCusto = comercial;
        t.multa = m(multa);
        t.pagamento = QDate(2027, 3, 12);
        t.pago = t.devido();
        const QVariantMap carregado = lancado(t);
        return P::baixaRateada(
            db(), 1, P::titulo(carregado), carregado, P::cotas(db(), 1, luz, { m(valor), m(multa) }), {});
    };
    const P::Baixa primeira = rateada(10, 2);
    const P::Baixa segunda = rateada(30, 0);
    if (legado())
        semIdDeBaixa(db());
    ASSERT_EQ(primeira.movimentos.size(), 4);

    const C::Estorno e = estorna(primeira.movimentos.last());
    EXPECT_EQ(e.texto, C::Texto::RateioEliminado);
    EXPECT_EQ(movimentos(), segunda.movimentos);
    ASSERT_EQ(pagares(), 1);
    const P::Titulo volta = P::titulo(P::carrega(db(), 1, e.titulo));
    EXPECT_EQ(volta.valor, m(10));
    EXPECT_EQ(volta.centroCusto, comercial);
    EXPECT_EQ(volta.historico, luz);
}

// An ordinary settlement with a fine holds the payable's number in both
// rows; a quick entry's fines row holds its principal row's number, here
// the same number. Undoing the ordinary pair from its fines row rebuilds the
// payable from the principal row and leaves the quick entry's rows; the
// quick entry undone from its fines row goes back whole.
TEST_P(CaixaBaixasTest, EstornoDoParPorQualquerDasLinhas)
{
    // Payable numbers ahead of the movements', so that they can meet.
    Sql::exec(db(), QStringLiteral("ALTER SEQUENCE CODIGO_PAGAR RESTART WITH 50"));
    P::Titulo t = novo(100);
    t.multa = m(10);
    const P::Baixa ordinaria = baixa(t, 110);
    ASSERT_EQ(ordinaria.movimentos.size(), 2);
    const int numeroDoTitulo = C::carrega(db(), 1, ordinaria.movimentos.last()).value("LCTO_CORRESP").toInt();
    // The next movement number is the ordinary payable's.
    Sql::exec(db(), QStringLiteral("ALTER SEQUENCE CODIGO_MOVIMENTACAO RESTART WITH %1").arg(numeroDoTitulo - 1));
    P::Cabecalho h { conta, fornecedor, historico, QStringLiteral("NF 90"), QDate(2027, 4, 10), QDate(2027, 4, 10) };
    P::Item i;
    i.centro = centro;
    i.valor = m(40);
    i.multa = m(4);
    i.pago = m(44);
    const P::Baixa agil = P::gravaAgil(db(), 1, h, { i }).first();
    ASSERT_EQ(agil.movimentos.first(), numeroDoTitulo);
    if (legado())
        semIdDeBaixa(db());

    const C::Estorno e = estorna(ordinaria.movimentos.last());
    EXPECT_EQ(e.mensagem(), QStringLiteral("Exclusão de registro efetuada com sucesso\r"));
    EXPECT_EQ(movimentos(), agil.movimentos);
    P::Titulo volta = P::titulo(P::carrega(db(), 1, e.titulo));
    EXPECT_EQ(volta.valor, m(100));
    EXPECT_EQ(volta.conta, conta);
    EXPECT_EQ(volta.obs, QStringLiteral("MARCO"));

    const C::Estorno e2 = estorna(agil.movimentos.last());
    EXPECT_TRUE(movimentos().isEmpty());
    volta = P::titulo(P::carrega(db(), 1, e2.titulo));
    EXPECT_EQ(volta.valor, m(40));
    EXPECT_EQ(volta.documento, QStringLiteral("NF 90"));
    EXPECT_EQ(volta.conta, conta);
    EXPECT_EQ(pagares(), 2);
}

// A principal row without a fine, deleted alone: the Part's text.
TEST_P(CaixaBaixasTest, EstornoDeUmaLinhaSo)
{
    const P::Baixa b = baixa(novo(100), 100);
    const P::Baixa outra = baixa(novo(60, QStringLiteral("NF 78")), 60);
    if (legado())
        semIdDeBaixa(db());
    const C::Estorno e = estorna(b.movimentos.first());
    EXPECT_EQ(e.texto, C::Texto::MovimentoEliminado);
    EXPECT_EQ(movimentos(), outra.movimentos);
    EXPECT_EQ(P::titulo(P::carrega(db(), 1, e.titulo)).valor, m(100));
}

// A payable of 300,00 paid and undone in every order: partly paid (100,00,
// 50,00), then settled by the automatic settlement, by an apportioned one
// after its history became apportioned, or by an ordinary one, with the
// first or the last of its cash-book rows undone between. After every step
// the books hold the bill once: what its rows paid plus what stays open is
// 300,00, with at most one payable open; an undo brings back one payable of
// 300,00 on its own cost centre.
TEST_F(CaixaTest, PagamentosEEstornosEmQualquerOrdem)
{
    F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
    Historicos::Rateio r = Historicos::monta(db(), 1, 0);
    for (Historicos::Entrada& x : r)
        x.centesimos = Historicos::emCentesimos(50);
    const int luz = Historicos::grava(db(), 1, { { "DESCRICAO", "LUZ" }, { "RATEIO", "S" } }, true, {}, r);

    enum Passo { Parcial100, Parcial50, Automatica, Rateada, Ordinaria, EstornaPrimeira, EstornaUltima };
    const struct {
        QList<Passo> passos;
        int linhas; // cash-book rows of the bill at the end
        double aberto; // what stays open at the end
    } casos[] = {
        { { Parcial100, Automatica, EstornaPrimeira }, 0, 300 },
        { { Parcial100, Automatica, EstornaUltima }, 0, 300 },
        { { Parcial100, Rateada, EstornaPrimeira }, 0, 300 },
        { { Parcial100, Rateada, EstornaUltima }, 0, 300 },
        { { Parcial100, Ordinaria, EstornaPrimeira }, 0, 300 },
        { { Parcial100, Parcial50, Automatica, EstornaUltima }, 0, 300 },
        { { Parcial100, Parcial50, Rateada }, 4, 0 },
        { { Parcial100, EstornaPrimeira, Automatica }, 1, 0 },
        { { Parcial100, EstornaUltima, Rateada, EstornaUltima }, 0, 300 },
        { { Automatica, EstornaPrimeira, Parcial100, Rateada, EstornaPrimeira }, 0, 300 },
        { { Rateada, EstornaUltima, Parcial50, Automatica, EstornaPrimeira, Parcial100 }, 1, 200 },
    };
    int n = 0;
    for (const auto& caso : casos) {
        const QString documento = QStringLiteral("SEQ %1").arg(++n);
        SCOPED_TRACE(documento.toStdString());
        const QVariantMap doDocumento { { "E", 1 }, { "D", documento } };
        const auto aberto = [&] {
            return Sql::rows(db(), QStringLiteral("SELECT CODIGO FROM PAGAR WHERE ID_EMPRESA = :E AND DOCUMENTO = :D"),
                doDocumento);
        };
        const auto linhas = [&] {
            QList<int> l;
            for (const QSqlRecord& x : Sql::rows(db(),
                     QStringLiteral(
                         "SELECT CODIGO FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND DOCUMENTO = :D ORDER BY CODIGO"),
                     doDocumento))
                l << x.value(0).toInt();
            return l;
        };
        const auto soma = [&](const char* sql) {
            return Moeda::fromDouble(Sql::value(db(), QString::fromLatin1(sql), doDocumento).toDouble());
        };
        lancado(novo(300, documento));
        for (Passo passo : caso.passos) {
            SCOPED_TRACE(int(passo));
            const auto abertos = aberto();
            const QList<int> escritas = linhas();
            if (passo == EstornaPrimeira || passo == EstornaUltima) {
                ASSERT_FALSE(escritas.isEmpty());
                const C::Estorno e = estorna(passo == EstornaPrimeira ? escritas.first() : escritas.last());
                EXPECT_EQ(P::titulo(P::carrega(db(), 1, e.titulo)).centroCusto, centro);
            } else {
                ASSERT_EQ(abertos.size(), 1u);
                const int codigo = abertos.front().value(0).toInt();
                if (passo == Automatica) {
                    EXPECT_EQ(P::baixaAutomatica(db(), 1, { codigo }, QDate(2027, 3, 20)).baixados, 1);
                } else if (passo == Rateada) {
                    P::Titulo t = P::titulo(P::carrega(db(), 1, codigo));
                    t.historico = luz;
                    P::grava(db(), 1, t, 0, P::carrega(db(), 1, codigo));
                    const QVariantMap carregado = P::carrega(db(), 1, codigo);
                    t = P::titulo(carregado);
                    t.pagamento = QDate(2027, 3, 12);
                    t.pago = t.devido();
                    ASSERT_FALSE(P::recusaAberturaRateio(t));
                    P::baixaRateada(db(), 1, t, carregado, P::cotas(db(), 1, luz, { t.valor }), {});
                } else {
                    P::Titulo t;
                    t.codigo = codigo;
                    const double resto = P::titulo(P::carrega(db(), 1, codigo)).valor.toDouble();
                    baixa(t, passo == Parcial100 ? 100 : passo == Parcial50 ? 50 : resto, passo != Ordinaria);
                }
            }
            EXPECT_LE(aberto().size(), 1u);
            EXPECT_EQ((soma("SELECT SUM(VALOR) FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND DOCUMENTO = :D")
                          + soma("SELECT SUM(VALOR) FROM PAGAR WHERE ID_EMPRESA = :E AND DOCUMENTO = :D"))
                          .toTexto(),
                QStringLiteral("300,00"));
        }
        EXPECT_EQ(linhas().size(), caso.linhas);
        EXPECT_EQ(soma("SELECT SUM(VALOR) FROM PAGAR WHERE ID_EMPRESA = :E AND DOCUMENTO = :D").toTexto(),
            m(caso.aberto).toTexto());
    }
    EXPECT_FALSE(db().inTransaction());
}

// Rows of contracts and medical records are refused with their texts and
// nothing changes.
TEST_F(CaixaTest, RecusaDasOrigensDeOutrosModulos)
{
    const struct {
        const char* tipo;
        QString texto;
    } casos[]
        = { { "R", C::Texto::RecusaContrato }, { "E", C::Texto::RecusaContrato }, { "A", C::Texto::RecusaFicha } };
    for (const auto& caso : casos) {
        const int k = F::movimento(db(), 1, { { "CODIGO_FORNECEDOR", fornecedor }, { "CODIGO_CONTA", conta } });
        Sql::exec(db(), QStringLiteral("UPDATE MOVIMENTACAO SET TIPO_MOVIMENTO = :T WHERE CODIGO = :K"),
            { { "T", caso.tipo }, { "K", k } });
        const QVariantMap antes = C::carrega(db(), 1, k);
        const C::Estorno e = estorna(k);
        EXPECT_TRUE(e.recusado) << caso.tipo;
        EXPECT_EQ(e.mensagem(), caso.texto) << caso.tipo;
        EXPECT_EQ(C::carrega(db(), 1, k), antes) << caso.tipo;
    }
    EXPECT_EQ(pagares(), 0);
}

// A failed undo changes nothing and says so; another desk's change of the
// movement since it was loaded is refused the same way.
TEST_F(CaixaTest, FalhaNaoMudaNada)
{
    P::Titulo t = novo(100);
    t.multa = m(10);
    const P::Baixa b = baixa(t, 110);
    const QVariantMap carregado = C::carrega(db(), 1, b.movimentos.first());
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_PAGAR 'falha de teste'"));
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_PAGAR FOR PAGAR BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_PAGAR; END"));
    try {
        C::estorna(db(), 1, carregado);
        ADD_FAILURE() << "sem falha";
    } catch (const zk::DbError& e) {
        EXPECT_EQ(C::mensagemFalha(e), QStringLiteral("Exclusão de registro SEM SUCESSO."));
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(movimentos(), b.movimentos);
    EXPECT_EQ(pagares(), 0);
    Sql::exec(db(), QStringLiteral("DROP TRIGGER T_TESTE_PAGAR"));

    auto outra = outraMesa();
    Sql::exec(*outra, QStringLiteral("UPDATE MOVIMENTACAO SET OBS = 'OUTRA MESA' WHERE CODIGO = :K"),
        { { "K", b.movimentos.first() } });
    try {
        C::estorna(db(), 1, carregado);
        ADD_FAILURE() << "sem conflito";
    } catch (const zk::ConflictError& e) {
        EXPECT_TRUE(C::mensagemFalha(e).endsWith(QStringLiteral("\nExclusão de registro SEM SUCESSO.")));
    }
    EXPECT_EQ(movimentos(), b.movimentos);
    EXPECT_EQ(pagares(), 0);
}

// A settlement with a fine changed from either row: the principal row takes
// the four values, the fines row the supplier, history and cost centre on
// "DESPESAS FINANCEIRAS"; another settlement of the same bill keeps its own.
TEST_P(CaixaBaixasTest, AlteracaoSegueABaixa)
{
    P::Titulo t = novo(100);
    t.multa = m(10);
    const P::Baixa b = baixa(t, 110);
    const P::Baixa outra = baixa(novo(100), 100);
    if (legado())
        semIdDeBaixa(db());
    const int despesas = C::carrega(db(), 1, b.movimentos.last()).value("CODIGO_CONTA").toInt();
    const C::Alteracao nova { F::conta(db(), 1, QStringLiteral("LUZ")),
        F::fornecedor(db(), 1, QStringLiteral("ENERGIA SA")),
        Historicos::grava(db(), 1, { { "DESCRICAO", "LUZ DA SEDE" }, { "RATEIO", "N" } }, true, {}, {}),
        F::centroCusto(db(), 1, QStringLiteral("COMERCIAL")) };
    const QVariantMap intacta = C::carrega(db(), 1, outra.movimentos.first());

    for (int de : b.movimentos) {
        SCOPED_TRACE(de);
        EXPECT_FALSE(C::recusaAlteracao(db(), 1, nova));
        C::altera(db(), 1, C::carrega(db(), 1, de), nova);
        const QVariantMap p = C::carrega(db(), 1, b.movimentos.first());
        const QVariantMap mj = C::carrega(db(), 1, b.movimentos.last());
        EXPECT_EQ(p.value("CODIGO_CONTA").toInt(), nova.conta);
        EXPECT_EQ(mj.value("CODIGO_CONTA").toInt(), despesas);
        for (const QVariantMap& l : { p, mj }) {
            EXPECT_EQ(l.value("CODIGO_FORNECEDOR").toInt(), nova.fornecedor);
            EXPECT_EQ(l.value("ID_HISTORICO").toInt(), nova.historico);
            EXPECT_EQ(l.value("CODIGO_CENTRO_CUSTO").toInt(), nova.centroCusto);
        }
        EXPECT_EQ(C::carrega(db(), 1, outra.movimentos.first()), intacta);
    }
}

// The checks in order, then the look-ups; a supplier of another company is
// not found, and another desk's change of the movement is refused.
TEST_F(CaixaTest, RecusasDaAlteracao)
{
    const C::Alteracao certa { conta, fornecedor, historico, centro };
    const int deOutra = F::fornecedor(db(), 2, QStringLiteral("OUTRA EMPRESA"));
    const struct {
        C::Alteracao a;
        const char* mensagem;
        const char* campo;
    } casos[] = {
        { { 0, 0, 0, 0 }, "Conta inexistente\n\nPreencha também: Fornecedor, Histórico e Centro de Custos.",
            "CODIGO_CONTA" },
        { { conta, 0, 0, 0 }, "Fornecedor inexistente ou inválido.\n\nPreencha também: Histórico e Centro de Custos.",
            "CODIGO_FORNECEDOR" },
        { { conta, fornecedor, 0, centro }, "Histórico inexistente.", "ID_HISTORICO" },
        { { conta, fornecedor, historico, 0 }, "Centro de custo inexistente ou inválido.", "CODIGO_CENTRO_CUSTO" },
        { { conta + 99, fornecedor, historico, centro }, "Conta não cadastrada", "CODIGO_CONTA" },
        { { conta, deOutra, historico, centro }, "Fornecedor não cadastrado", "CODIGO_FORNECEDOR" },
        { { conta, fornecedor, historico + 99, centro }, "Histórico não cadastrado", "ID_HISTORICO" },
        { { conta, fornecedor, historico, centro + 99 }, "Centro de Custos não cadastrado.", "CODIGO_CENTRO_CUSTO" },
    };
    for (const auto& caso : casos) {
        const auto r = C::recusaAlteracao(db(), 1, caso.a);
        ASSERT_TRUE(r) << caso.mensagem;
        EXPECT_EQ(r->mensagem.toStdString(), caso.mensagem);
        EXPECT_EQ(r->campo, QLatin1String(caso.campo));
    }
    EXPECT_FALSE(C::recusaAlteracao(db(), 1, certa));

    const P::Baixa b = baixa(novo(100), 100);
    const QVariantMap carregado = C::carrega(db(), 1, b.movimentos.first());
    auto outra = outraMesa();
    Sql::exec(*outra, QStringLiteral("UPDATE MOVIMENTACAO SET OBS = 'OUTRA MESA' WHERE CODIGO = :K"),
        { { "K", b.movimentos.first() } });
    C::Alteracao nova = certa;
    nova.conta = F::conta(db(), 1, QStringLiteral("LUZ"));
    EXPECT_THROW(C::altera(db(), 1, carregado, nova), zk::ConflictError);
    EXPECT_EQ(C::carrega(db(), 1, b.movimentos.first()).value("CODIGO_CONTA").toInt(), conta);
}

// The details of three partial payments of 300,00 (the second with a fine),
// of an ordinary pair and of a quick entry's pair seen from its fines row.
TEST_P(CaixaBaixasTest, DetalhesDaBaixa)
{
    P::Titulo t = novo(300);
    t.codigo = lancado(t).value("CODIGO").toInt();
    baixa(t, 100, true);
    t.multa = m(5);
    baixa(t, 100, true);
    t.multa = Moeda();
    const P::Baixa terceira = baixa(t, 50, true);
    P::Titulo par = novo(100, QStringLiteral("NF 78"));
    par.multa = m(10);
    const P::Baixa ordinaria = baixa(par, 110);
    P::Cabecalho h { conta, fornecedor, historico, QStringLiteral("NF 90"), QDate(2027, 4, 10), QDate(2027, 4, 10) };
    P::Item i;
    i.centro = centro;
    i.valor = m(40);
    i.multa = m(4);
    i.pago = m(44);
    const P::Baixa agil = P::gravaAgil(db(), 1, h, { i }).first();
    if (legado())
        semIdDeBaixa(db());

    const struct {
        int movimento;
        QStringList situacoes;
        QList<double> valores;
        double pago, origem;
    } casos[] = {
        { terceira.movimentos.first(), { "PARCIAL", "PARCIAL", "PARCIAL", "PARCIAL" }, { 100, 100, 50, 5 }, 255, 300 },
        { ordinaria.movimentos.last(), { "BAIXADO", "BAIXADO" }, { 100, 10 }, 110, 100 },
        { agil.movimentos.last(), { "BAIXADO", "BAIXADO" }, { 40, 4 }, 44, 40 },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.movimento);
        const C::Detalhes d = C::detalhes(db(), 1, C::carrega(db(), 1, caso.movimento));
        ASSERT_EQ(d.linhas.size(), caso.situacoes.size());
        for (int k = 0; k < d.linhas.size(); ++k) {
            EXPECT_EQ(d.linhas[k].situacao, caso.situacoes[k]);
            EXPECT_EQ(d.linhas[k].valor, m(caso.valores[k]));
            EXPECT_EQ(d.linhas[k].ordem, k + 1);
            EXPECT_EQ(d.linhas[k].historico, QStringLiteral("ALUGUEL DA SEDE"));
        }
        EXPECT_EQ(d.linhas.last().conta, QStringLiteral("DESPESAS FINANCEIRAS"));
        EXPECT_EQ(d.pago, m(caso.pago));
        EXPECT_EQ(d.origem, m(caso.origem));
    }
}
