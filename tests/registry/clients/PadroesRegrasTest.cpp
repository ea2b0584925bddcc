// Rules of a sector's work instruments (the list rewritten or imported all
// or none), the standard sector and function catalogues (save checks and the
// harvest from every client), the occupation search and the sector
// listing's choice, against a copy of the delivered database.

#include "SetoresFixture.h"

#include "platform/common/Error.h"
#include "registry/clients/CatalogosPadrao.h"
#include "registry/clients/ConsultaCBO.h"
#include "registry/clients/InstrumentosSetor.h"
#include "registry/clients/ListagemSetores.h"

namespace I = InstrumentosSetor;
namespace P = CatalogosPadrao;

namespace {
// The helpers write catalogue and link rows directly by SQL, so a test's starting point does not
// depend on the code it checks.
class Padroes : public SetoresBase {
protected:
    void instrumento(int id, const QString& nome)
    {
        sql(QStringLiteral("INSERT INTO PPRA_INSTRUMENTO_TRABALHO (ID_INSTRUMENTO, DESCRICAO) VALUES (:I, :D)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), nome } });
    }
    void doSetor(int cli, int setorCod, int id)
    {
        sql(QStringLiteral("INSERT INTO CLIENTE_SETOR_INST_TRAB (ID_CLIENTE, ID_SETOR, ID_INSTRUMENTO) "
                           "VALUES (:C, :S, :I)"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("S"), setorCod }, { QStringLiteral("I"), id } });
    }
    // Reads through the code under test and keeps its order, so comparing the list checks the
    // order by name as well as the content.
    QList<int> ids(int cli, int setorCod)
    {
        QList<int> l;
        for (const auto& i : I::doSetor(c(), cli, setorCod))
            l << i.id;
        return l;
    }
    // Makes the database itself refuse an insert, which tests the rollback at the point where a
    // real failure would occur. The table and the condition become part of the trigger's text.
    // Both objects have fixed names, so call this once per test; dropping the trigger ends the
    // failures but leaves the exception defined.
    void falhaAoInserir(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        sql(QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
        sql(QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA_INS FOR %1 BEFORE INSERT AS BEGIN IF (%2) THEN "
                           "EXCEPTION ZK_TESTE_FALHA; END")
                .arg(tabela, condicao));
    }
    int padroes(const QString& tabela, const QString& nome)
    {
        // The cast gives the parameter its own length of 200 instead of the column's, so a name of
        // 61 characters can be looked up too.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DESCRICAO = CAST(:D AS VARCHAR(200))").arg(tabela),
            { { QStringLiteral("D"), nome } });
    }
    // Three instruments: 9901 "SERRA", 9902 "MARTELO", 9903 "ESMERILHADEIRA".
    void tresInstrumentos()
    {
        // The codes rise while the names run backwards through the alphabet. Order by name is
        // therefore 9903, 9902, 9901, which cannot be mistaken for order by code or by insertion.
        instrumento(9901, QStringLiteral("SERRA"));
        instrumento(9902, QStringLiteral("MARTELO"));
        instrumento(9903, QStringLiteral("ESMERILHADEIRA"));
    }
};
} // namespace

TEST_F(Padroes, InstrumentosGravadosEmOrdemDeNomeUmaVezCadaETodosOuNenhum)
{
    tresInstrumentos();
    setor(8001, QStringLiteral("OFICINA"));
    // The code 9901 is given twice and must be stored once. The last argument is the list as
    // stored at this moment, read again before each rewrite.
    I::grava(c(), kCli, 8001, { 9901, 9902, 9901, 9903 }, I::gravados(c(), kCli, 8001));
    EXPECT_EQ(ids(kCli, 8001), (QList<int> { 9903, 9902, 9901 }));

    I::elimina(c(), kCli, 8001, 9902);
    EXPECT_EQ(ids(kCli, 8001), (QList<int> { 9903, 9901 }));

    // A failure in the middle of the rewrite leaves the stored list whole.
    falhaAoInserir(QStringLiteral("CLIENTE_SETOR_INST_TRAB"), QStringLiteral("NEW.ID_INSTRUMENTO = 9902"));
    // The stored list is 9903 and 9901, and the new one is 9901 and 9902. The trigger refuses only
    // 9902, so the removal of 9903 has to be undone along with the rest.
    EXPECT_THROW(I::grava(c(), kCli, 8001, { 9901, 9902 }, I::gravados(c(), kCli, 8001)), zk::DbError);
    EXPECT_EQ(ids(kCli, 8001), (QList<int> { 9903, 9901 }));
    // An empty list removes every instrument.
    I::grava(c(), kCli, 8001, {}, I::gravados(c(), kCli, 8001));
    EXPECT_TRUE(ids(kCli, 8001).isEmpty());
}

TEST_F(Padroes, ImportacaoAcrescentaSoOsQueFaltamEFalhaNaoDeixaMetade)
{
    tresInstrumentos();
    setor(8001, QStringLiteral("OFICINA"));
    // Another client's sector with the destination's own name, next to one that may be offered and
    // a deactivated one. Only PATIO should remain for that client.
    setor(8002, QStringLiteral("OFICINA"), kOutro);
    setor(8003, QStringLiteral("PATIO"), kOutro);
    setor(8004, QStringLiteral("VELHO"), kOutro, true);
    doSetor(kCli, 8001, 9901);

    // The destination's own name is never offered, for either client.
    const auto nomes = [&](int cli) {
        // Lists the names offered as a source when the destination sector is called OFICINA.
        QStringList l;
        for (const auto& s : I::setoresOrigem(c(), cli, QStringLiteral("OFICINA")))
            l << s.descricao;
        return l;
    };
    setor(8005, QStringLiteral("ALMOX"));
    EXPECT_EQ(nomes(kCli), QStringList { QStringLiteral("ALMOX") });
    EXPECT_EQ(nomes(kOutro), QStringList { QStringLiteral("PATIO") });
    // The destination's client is left out of the list of other clients.
    for (const auto& cl : I::clientesOrigem(c(), kCli))
        EXPECT_NE(cl.id, kCli);

    falhaAoInserir(QStringLiteral("CLIENTE_SETOR_INST_TRAB"), QStringLiteral("NEW.ID_INSTRUMENTO = 9903"));
    // 9901 is already in the sector, and the trigger refuses 9903. Whatever was added before the
    // failure must go, leaving 9901 alone.
    EXPECT_THROW(I::importa(c(), kCli, 8001, { 9901, 9902, 9903 }), zk::DbError);
    EXPECT_EQ(ids(kCli, 8001), QList<int> { 9901 });
    // Without the drop the second import would fail on 9903 as well.
    sql(QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA_INS"));
    // The result counts only the rows added: 9902 and 9903, as 9901 was there already.
    EXPECT_EQ(I::importa(c(), kCli, 8001, { 9901, 9902, 9903 }), 2);
    EXPECT_EQ(ids(kCli, 8001), (QList<int> { 9903, 9902, 9901 }));
}

TEST_F(Padroes, BuscaNoCatalogoDeInstrumentosContemSemAcentoEComAspas)
{
    instrumento(9901, QStringLiteral("SERRA ELÉTRICA"));
    instrumento(9902, QStringLiteral("CHAVE D'ÁGUA"));
    const auto busca = [&](const QString& t) {
        QList<int> l;
        // The delivered catalogue has instruments of its own; only the two created here are kept,
        // so the expected lists stay exact.
        for (const auto& i : I::catalogo(c(), t))
            if (i.id >= 9901)
                l << i.id;
        return l;
    };
    // Lower case and without the accent, and from the middle of the name, yet it finds "ELÉTRICA".
    EXPECT_EQ(busca(QStringLiteral("eletri")), QList<int> { 9901 });
    EXPECT_EQ(busca(QStringLiteral("D'AGUA")), QList<int> { 9902 });
    // An empty text filters nothing, and the result comes in order of name: CHAVE before SERRA.
    EXPECT_EQ(busca(QString()), (QList<int> { 9902, 9901 }));
    // The quote is part of the searched text and does not end it, so this looks for a name holding
    // these very characters and finds none.
    EXPECT_TRUE(busca(QStringLiteral("' OR 1=1 --")).isEmpty());
}

TEST_F(Padroes, ChecagensDaGravacaoDosCatalogos)
{
    sql(QStringLiteral("INSERT INTO SETOR_PADRAO (CODIGO, DESCRICAO) VALUES (1, 'ALMOXARIFADO')"));
    sql(QStringLiteral("INSERT INTO FUNCAO_PADRAO (CODIGO, DESCRICAO) VALUES (1, 'SOLDADOR')"));
    struct Caso {
        // The field anterior holds the name before an edit and matters when incluindo is false.
        // ALMOXARIFADO is refused when the row was PATIO, since another row has that name, but
        // accepted when the row was already ALMOXARIFADO.
        P::Tipo tipo;
        QString nome;
        bool incluindo;
        QString anterior;
        QString mensagem;
    } casos[] = {
        { P::Tipo::Setor, QStringLiteral("  "), true, {}, QStringLiteral("Favor informar a Descrição do Setor.") },
        { P::Tipo::Funcao, {}, true, {}, QStringLiteral("Favor informar a Descrição da Função.") },
        { P::Tipo::Setor, QStringLiteral("ALMOXARIFADO"), true, {}, QStringLiteral("Registro já lançado.") },
        { P::Tipo::Funcao, QStringLiteral("SOLDADOR"), true, {}, QStringLiteral("Registro já lançado.") },
        { P::Tipo::Setor, QStringLiteral("ALMOXARIFADO"), false, QStringLiteral("PATIO"),
            QStringLiteral("Você está tentanto alterar este registro para um já existente.") },
        { P::Tipo::Funcao, QStringLiteral("SOLDADOR"), false, QStringLiteral("PINTOR"),
            QStringLiteral("Você está tentanto alterar este registro para um já existente.") },
        // Keeping its own name, or a new one, passes.
        { P::Tipo::Setor, QStringLiteral("ALMOXARIFADO"), false, QStringLiteral("ALMOXARIFADO"), {} },
        { P::Tipo::Funcao, QStringLiteral("PINTOR"), true, {}, {} },
        { P::Tipo::Setor, QStringLiteral("O'HARA"), true, {}, {} },
    };
    for (const Caso& k : casos) {
        // Stays empty when nothing is thrown, so the accepted cases are compared with an empty
        // message and need no branch of their own.
        QString msg;
        try {
            P::valida(c(), k.tipo, k.nome, k.incluindo, k.anterior);
        } catch (const zk::ValidationError& e) {
            msg = e.message();
            // The error also names the field at fault, which must be the description for both
            // catalogues.
            EXPECT_EQ(e.field(), QStringLiteral("DESCRICAO"));
        }
        EXPECT_EQ(msg, k.mensagem) << k.nome.toStdString();
    }
}

// One fixture for both harvests: the lowest client first, a name in three
// clients, short names, deactivated rows, an inactive client, a name of 61
// characters and a quote.
class Colheitas : public Padroes {
protected:
    void SetUp() override
    {
        Padroes::SetUp();
        // Stops before the inserts when the base set-up failed fatally, as the return there does
        // not end this function.
        if (HasFatalFailure())
            return;
        cliente(7003, QStringLiteral("TERCEIRO"));
        cliente(7004, QStringLiteral("INATIVO"));
        sql(QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE ID_CLIENTE = 7004"));
        const QString longo = QString(61, QLatin1Char('X'));
        // Inserted in an order other than the walk's, so that "first" means
        // the lowest client and code, not the insertion.
        for (int cli : { 7003, kOutro, kCli }) {
            // The code is built from the client's: 7003 gives sector 8003 and function 8103. Codes
            // therefore rise with the client, and the two kinds do not collide.
            setor(8000 + cli - 7000, QStringLiteral("PRODUCAO ZK"), cli);
            funcao(8100 + cli - 7000, QStringLiteral("OPERADOR ZK"), cli);
            // The text names the client it belongs to, so the harvested row shows which of the
            // three it was taken from.
            sql(QStringLiteral("UPDATE CLIENTE_FUNCAO SET ATIVIDADES_DESENVOLVIDAS = :A WHERE CODIGO = :K"),
                { { QStringLiteral("A"), QStringLiteral("ATIV %1").arg(cli) },
                    { QStringLiteral("K"), 8100 + cli - 7000 } });
        }
        // Four characters with its spaces but two without them. The harvest must leave it out in
        // either form.
        setor(8011, QStringLiteral(" AB "));
        setor(8012, QStringLiteral("DESATIVADO ZK"), kCli, true);
        // One character past 60. The test looks for both the 61 and the 60 character forms, to
        // show that the name is neither stored whole nor cut to fit.
        setor(8013, longo);
        setor(8014, QStringLiteral("D'AGUA ZK"));
        setor(8015, QStringLiteral("INATIVO ZK"), 7004);
        funcao(8111, QStringLiteral("AB"));
        funcao(8112, QStringLiteral("DESATIVADA ZK"), kCli, true);
        funcao(8113, QStringLiteral("D'AGUA ZK"));
        funcao(8114, QStringLiteral("INATIVO ZK"), 7004);
    }
};

TEST_F(Colheitas, ColheitaDeSetoresEFuncoes)
{
    struct Caso {
        P::Tipo tipo;
        QString tabela;
    } casos[]
        = { { P::Tipo::Setor, QStringLiteral("SETOR_PADRAO") }, { P::Tipo::Funcao, QStringLiteral("FUNCAO_PADRAO") } };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tabela.toStdString());
        const P::Colheita r = P::colhe(c(), k.tipo);
        EXPECT_FALSE(r.interrompida);
        // At least the shared name and the one with the quote. The delivered clients may add more,
        // so the number is not fixed.
        EXPECT_GE(r.incluidos, 2);
        const QString nome = k.tipo == P::Tipo::Setor ? QStringLiteral("PRODUCAO ZK") : QStringLiteral("OPERADOR ZK");
        // Three clients have this name and the catalogue gets it once.
        EXPECT_EQ(padroes(k.tabela, nome), 1);
        EXPECT_EQ(padroes(k.tabela, QStringLiteral("D'AGUA ZK")), 1);
        // The names of both kinds are looked up in each catalogue, so one list serves the two
        // cases.
        for (const QString& fora : { QStringLiteral("AB"), QStringLiteral(" AB "), QStringLiteral("DESATIVADO ZK"),
                 QStringLiteral("DESATIVADA ZK"), QStringLiteral("INATIVO ZK"), QString(61, QLatin1Char('X')),
                 QString(60, QLatin1Char('X')) })
            EXPECT_EQ(padroes(k.tabela, fora), 0) << fora.toStdString();
        // A second harvest finds the names already there and adds nothing, so it can be repeated
        // at will.
        EXPECT_EQ(P::colhe(c(), k.tipo).incluidos, 0);
    }
    // The activities come from client 7001, the lowest of the three, and not from the row that was
    // inserted first.
    EXPECT_EQ(val(QStringLiteral("SELECT ATIVIDADES_DESENVOLVIDAS FROM FUNCAO_PADRAO WHERE DESCRICAO = 'OPERADOR ZK'"))
                  .toString(),
        QStringLiteral("ATIV 7001"));
}

TEST_F(Colheitas, PadraoExistenteNuncaAtualizado)
{
    // A standard function with its own activities already exists under the name that three clients
    // use. The harvest must neither replace the text nor add a second row.
    sql(QStringLiteral("INSERT INTO FUNCAO_PADRAO (CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS) "
                       "VALUES (1, 'OPERADOR ZK', 'MINHAS')"));
    P::colhe(c(), P::Tipo::Funcao);
    EXPECT_EQ(padroes(QStringLiteral("FUNCAO_PADRAO"), QStringLiteral("OPERADOR ZK")), 1);
    EXPECT_EQ(val(QStringLiteral("SELECT ATIVIDADES_DESENVOLVIDAS FROM FUNCAO_PADRAO WHERE CODIGO = 1")).toString(),
        QStringLiteral("MINHAS"));
}

TEST_F(Colheitas, CancelarOuFalharGuardaOQueFoiIncluido)
{
    // Stopped after the first inserted row: it stays, committed.
    const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_PADRAO"));
    int chamadas = 0;
    // Returning false asks the harvest to stop. The count differs from the starting one as soon as
    // one row has been added, so the stop comes right after the first.
    P::Colheita r = P::colhe(c(), P::Tipo::Setor, [&](int, int) {
        return conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_PADRAO")) == antes || ++chamadas > 1000000;
    });
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.incluidos, 1);
    // No transaction may stay open after a stop; the next count then reads what was really kept.
    EXPECT_FALSE(c().inTransaction());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_PADRAO")), antes + 1);

    // An insert that fails stops the harvest; what came before stays.
    falhaAoInserir(QStringLiteral("FUNCAO_PADRAO"), QStringLiteral("NEW.DESCRICAO = 'OPERADOR ZK'"));
    // The failing insert is reported through interrompida and not thrown, and the transaction is
    // closed here too.
    r = P::colhe(c(), P::Tipo::Funcao);
    EXPECT_TRUE(r.interrompida);
    EXPECT_FALSE(c().inTransaction());
    EXPECT_EQ(padroes(QStringLiteral("FUNCAO_PADRAO"), QStringLiteral("OPERADOR ZK")), 0);
}

TEST_F(Padroes, PesquisaDaCBO)
{
    namespace C = ConsultaCBO;
    // Four digits anywhere in the code, ordered by code.
    const auto porCodigo = C::pesquisa(c(), C::Item::CBO, QStringLiteral("1410"));
    ASSERT_FALSE(porCodigo.isEmpty());
    for (int i = 0; i < porCodigo.size(); ++i) {
        EXPECT_TRUE(porCodigo[i].cbo.contains(QStringLiteral("1410"))) << porCodigo[i].cbo.toStdString();
        if (i > 0) {
            // Strictly less, so the codes must be in ascending order and no code may appear twice.
            EXPECT_LT(porCodigo[i - 1].cbo, porCodigo[i].cbo);
        }
    }
    // At least one match must hold the digits after the start of the code. Otherwise a search by
    // prefix would pass the checks above as well.
    EXPECT_TRUE(std::any_of(porCodigo.begin(), porCodigo.end(),
        [](const C::Ocupacao& o) { return !o.cbo.startsWith(QStringLiteral("1410")); }));
    // Unaccented and lower case finds the accented name.
    const auto porNome = C::pesquisa(c(), C::Item::Ocupacao, QStringLiteral("mecanico de manutencao"));
    ASSERT_FALSE(porNome.isEmpty());
    EXPECT_TRUE(std::any_of(porNome.begin(), porNome.end(), [](const C::Ocupacao& o) {
        return o.nome.startsWith(QStringLiteral("Mecânico de manutenção"), Qt::CaseInsensitive);
    }));
    for (int i = 1; i < porNome.size(); ++i)
        EXPECT_TRUE(porNome[i].nome.contains(QStringLiteral("manutenção"), Qt::CaseInsensitive));
    EXPECT_TRUE(C::pesquisa(c(), C::Item::Ocupacao, QStringLiteral("' OR ''='")).isEmpty());
    // Text made only of spaces counts as no filter and returns the whole list of occupations.
    EXPECT_GT(C::pesquisa(c(), C::Item::Ocupacao, QStringLiteral("  ")).size(), 2000);
    // The family is the code's first four digits; the synonyms follow the occupation.
    const auto oficial = C::pesquisa(c(), C::Item::CBO, QStringLiteral("010105"));
    // The full code gives exactly one occupation, and the checks below read its first element.
    ASSERT_EQ(oficial.size(), 1);
    EXPECT_EQ(oficial.front().codFamilia, QStringLiteral("0101"));
    EXPECT_EQ(
        C::familia(c(), oficial.front().codFamilia).titulo, QStringLiteral("Oficiais generais das forças armadas"));
    EXPECT_EQ(C::sinonimos(c(), oficial.front().codIntOcup),
        (QStringList { QStringLiteral("Brigadeiro"), QStringLiteral("Major-brigadeiro"),
            QStringLiteral("Marechal-do-ar"), QStringLiteral("Tenente-brigadeiro") }));
}

// "%" and "_" typed in the occupation and instrument searches are text, not
// wildcards: they find the rows that hold them and only those.
TEST_F(Padroes, PercentESublinhadoNasBuscasSaoTextoLiteral)
{
    namespace C = ConsultaCBO;
    // The names come in near pairs. As a wildcard "_" would match "AXB" along with "A_B", and
    // "100%" would match "100 LINHO" along with "100% ALGODAO"; taken as text, each finds one row.
    const struct {
        int id;
        const char* nome;
    } linhas[] = { { 9901, "ZKTESTE 100% ALGODAO" }, { 9902, "ZKTESTE A_B" }, { 9903, "ZKTESTE AXB" },
        { 9904, "ZKTESTE 100 LINHO" } };
    for (const auto& l : linhas) {
        instrumento(l.id, QString::fromLatin1(l.nome));
        // The same names go into the occupations, with codes derived from the instrument's: 9901
        // becomes 999901 and the CBO "Z9901".
        sql(QStringLiteral("INSERT INTO ES_CBO_OCUPACAO (COD_INT_OCUP, CBO, NOM_OCUP) VALUES (:I, :C, :N)"),
            { { QStringLiteral("I"), 990000 + l.id }, { QStringLiteral("C"), QStringLiteral("Z%1").arg(l.id) },
                { QStringLiteral("N"), QString::fromLatin1(l.nome) } });
    }
    const auto instrumentos = [&](const QString& t) {
        QList<int> r;
        for (const auto& i : I::catalogo(c(), t))
            r << i.id;
        // Sorted by code so that the expected lists need not follow the order of the search.
        std::sort(r.begin(), r.end());
        return r;
    };
    const auto ocupacoes = [&](const QString& t) {
        QList<int> r;
        for (const auto& o : C::pesquisa(c(), C::Item::Ocupacao, t))
            r << o.codIntOcup - 990000;
        std::sort(r.begin(), r.end());
        return r;
    };
    const struct {
        const char* texto;
        // Nothing filters out the delivered rows here, so the searched texts must match none of
        // them. "zkteste a" finds only the two names whose next word starts with A.
        QList<int> achados;
    } casos[] = {
        { "%", { 9901 } },
        { "100%", { 9901 } },
        { "_", { 9902 } },
        { "a_b", { 9902 } },
        { "zkteste a", { 9902, 9903 } },
    };
    for (const auto& k : casos) {
        const QString t = QString::fromLatin1(k.texto);
        EXPECT_EQ(instrumentos(t), k.achados) << k.texto;
        EXPECT_EQ(ocupacoes(t), k.achados) << k.texto;
    }
    // By code: "%" is no wildcard either.
    EXPECT_TRUE(C::pesquisa(c(), C::Item::CBO, QStringLiteral("%")).isEmpty());
    EXPECT_EQ(C::pesquisa(c(), C::Item::CBO, QStringLiteral("Z9902")).size(), 1);
}

TEST_F(Padroes, ListagemDeSetoresEscolhida)
{
    setor(8001, QStringLiteral("ATIVO ZK"));
    setor(8002, QStringLiteral("DESLIGADO ZK"), kCli, true);
    // The choice is a sector code, where 0 stands for all sectors, and whether deactivated ones
    // are wanted. The separate soAtivos is the limit set by the user's right.
    const auto codigos = [&](ListagemSetores::Escolha e, bool soAtivos) {
        QList<int> l;
        for (const auto& s : ListagemSetores::setores(c(), kCli, e, soAtivos))
            l << s.codigo;
        return l;
    };
    EXPECT_EQ(codigos({ 0, false }, false), QList<int> { 8001 });
    EXPECT_EQ(codigos({ 0, true }, false), (QList<int> { 8001, 8002 }));
    EXPECT_EQ(codigos({ 8002, true }, false), QList<int> { 8002 });
    // Choosing a deactivated sector by its code is not enough: without the second field set, the
    // listing is empty.
    EXPECT_EQ(codigos({ 8002, false }, false), QList<int> {});
    // The partial right never reaches deactivated sectors.
    EXPECT_EQ(codigos({ 8002, true }, true), QList<int> {});
}
