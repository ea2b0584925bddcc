// The document contents: the annex library and its reserved rows, the
// clients' annex lists, introductions, standard texts, the PCMSO schedule
// choice with its month arithmetic, the pre-annex files, and the built-in
// pages of the reserved annexes.
#include "documents/Conteudos.h"
#include "core/DocumentosTexto.h"
#include "documents/AnexosReservados.h"
#include "documents/Cronogramas.h"
#include "pcmso/AnosBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace S = AnexosSel;

namespace {

// The annexes, plans and schedules of the database tests are all saved under this company, and its
// number also goes into the row context by which an annex text is found.
constexpr int kEmpresa = 1;

// The literals are UTF-8. Decoded as Latin-1, the à of "0-PADRÃO" would become two characters and
// the comparisons with the reserved prefix would fail.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(Anexos, TheReservedPrefixesRefuseEachActionWithItsTwoLines)
{
    struct Caso {
        const char* descricao;
        Anexos::Acao acao;
        const char* mensagem; // empty: accepted
    };
    // The first line of a refusal quotes the matched prefix, not the whole description: "0-PADRÃO
    // NOVO" is answered with "0-PADRÃO". The second line changes with the action.
    const Caso casos[] = {
        { "0-PADRÃO:PPRA: ERGONOMIA 1", Anexos::Acao::Altera,
            "Descrição \"0-PADRÃO\" pertence ao sistema.\nAlteração impossível" },
        { "1-PADRÃO:PPRA: FICHA DE CONTROLE DE ENTREGA DE EPI", Anexos::Acao::Elimina,
            "Descrição \"1-PADRÃO\" pertence ao sistema.\nEliminação impossível" },
        { "2-PADRÃO:PPRA: LISTA DE PRESENÇA", Anexos::Acao::Grava,
            "Descrição \"2-PADRÃO\" pertence ao sistema.\nGravação impossível" },
        { "0-PADRÃO NOVO", Anexos::Acao::Edita, "Descrição \"0-PADRÃO\" pertence ao sistema.\nEdição impossível" },
        { "0-PADRAO NOVO", Anexos::Acao::Grava, "" }, // unaccented: an annex like any other
        { "3-PADRÃO", Anexos::Acao::Grava, "" },
        { " 0-PADRÃO", Anexos::Acao::Grava, "" }, // the first eight characters, exactly
        { "0-PADRÃ", Anexos::Acao::Grava, "" },
    };
    for (const Caso& k : casos) {
        const auto r = Anexos::recusaReservado(u(k.descricao), k.acao);
        // An accepted description gives an empty optional, not an empty message. Where a message
        // is expected, value_or turns a missing refusal into an empty string, so the comparison
        // fails instead of reading an empty optional.
        if (*k.mensagem == 0)
            EXPECT_FALSE(r.has_value()) << k.descricao;
        else
            EXPECT_EQ(r.value_or(QString()), u(k.mensagem)) << k.descricao;
    }
}

// Fixture for the tests that need tables. Its helpers save through the program's own calls, while
// the stored size is read by plain SQL, so that what was written is checked apart from the code
// that wrote it.
class ConteudosDb : public zktest::DbTest {
protected:
    // Id 0 asks for a new annex and the key it received is returned. A change to an existing annex
    // passes its id and the loaded row instead.
    int anexo(const char* descricao) { return Anexos::grava(db(), kEmpresa, 0, u(descricao)); }
    // The annex text as the shared editor stores it.
    void escreveTexto(int id, const QByteArray& rtf)
    {
        DocumentosTexto::Contexto ctx;
        // This row is what tells one annex from another: the other arguments of localiza are the
        // same for each of them.
        ctx.linha = { { QStringLiteral("ID_EMPRESA"), kEmpresa }, { QStringLiteral("ID_INFORMACOES"), id } };
        DocumentosTexto::grava(db(), DocumentosTexto::localiza(db(), QStringLiteral("ANEXOS"), {}, 0, 0, ctx), rtf);
    }
    // Reads the column straight from the table. A NULL would also come out as 0, since toInt gives
    // 0 for a null value.
    int tamanho(int id)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT TAMANHO_BYTES_BLOB_INF FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
            { { QStringLiteral("I"), id } })
            .toInt();
    }
    // Finds a built-in row by the start of its description, accents and case included. The answer
    // is 0 when the library lists no such row.
    int reservado(const char* prefixo)
    {
        for (const Anexos::Linha& l : Anexos::lista(db(), kEmpresa))
            if (l.descricao.startsWith(u(prefixo)))
                return l.id;
        return 0;
    }
};

// The reserved rows' own pages: the EPI delivery sheet and the attendance
// list (with the document's client), one page each with its page number;
// the ergonomics title page; no pages for an ordinary prefix.
TEST(Anexos, TheReservedRowsPrintTheirBuiltInPages)
{
    // The whole dump is compared with a stored reference, so a change of wording or layout on
    // these pages fails here.
    const auto epi = Anexos::paginasReservadas(u("1-PADRÃO"));
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("AnexoEntregaEPI"), epi.dump());
    const auto lista = Anexos::paginasReservadas(u("2-PADRÃO"), QStringLiteral("ACME INDUSTRIA LTDA"));
    zktest::confereReferencia(
        QStringLiteral("tests/documents/golden"), QStringLiteral("AnexoListaPresenca"), lista.dump());
    EXPECT_EQ(epi.pages.size(), 1);
    EXPECT_EQ(lista.pages.size(), 1);
    // The library's preview has no client: the line prints blank.
    EXPECT_FALSE(Anexos::paginasReservadas(u("2-PADRÃO")).dump().contains(QStringLiteral("ACME")));
    EXPECT_TRUE(Anexos::paginasReservadas(u("0-PADRÃO")).dump().contains(u("ORIENTAÇÕES GERAIS SOBRE ERGONOMIA")));
    // Asking for the pages of a prefix that has none is an error, not an empty document.
    EXPECT_THROW(Anexos::paginasReservadas(QStringLiteral("0-PADRAO")), zk::Error);
}

TEST_F(ConteudosDb, TheLibraryRefusesReservedRowsAndAcceptsTheUnaccentedPrefix)
{
    // Blanks alone count as no description.
    EXPECT_THROW(anexo("   "), zk::ValidationError);
    // EXPECT_THROW would check the type alone. The exception is caught here so that its text and
    // the field it names can be compared as well.
    try {
        anexo("0-PADRÃO OUTRO");
        FAIL() << "a reserved description was saved";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), u("Descrição \"0-PADRÃO\" pertence ao sistema.\nGravação impossível"));
        EXPECT_EQ(e.field(), QStringLiteral("DESCRICAO"));
    }
    // The save puts the description in upper case. Without the tilde, "0-PADRAO OUTRO" is still no
    // reserved prefix after that conversion, so the annex is accepted.
    const int livre = anexo("0-padrao outro");
    EXPECT_EQ(Anexos::carregada(db(), livre).value(QStringLiteral("DESCRICAO")).toString(), u("0-PADRAO OUTRO"));

    // Renaming an annex into a reserved one, and deleting a reserved one.
    EXPECT_THROW(
        Anexos::grava(db(), kEmpresa, livre, u("1-PADRÃO X"), Anexos::carregada(db(), livre)), zk::ValidationError);
    const int epi = reservado("1-PADRÃO");
    // With id 0 the deletion below could fail for some other reason, so the test stops here if the
    // row is missing.
    ASSERT_GT(epi, 0);
    EXPECT_THROW(Anexos::elimina(db(), epi), zk::ValidationError);
    // The exception alone would not prove that nothing was removed, so the row is looked up again.
    EXPECT_GT(reservado("1-PADRÃO"), 0);
}

TEST_F(ConteudosDb, TheSizeIsWrittenOnSaveAndCloneAndTheCloneRefusesDuplicates)
{
    const int a = anexo("ANEXO A");
    // No text has been written yet.
    EXPECT_EQ(tamanho(a), 0);
    const QByteArray rtf = "{\\rtf1\\ansi Texto do anexo\\par}";
    escreveTexto(a, rtf);
    // The order matters: the text goes in first and the annex is saved after it, and the size
    // column then holds the length of the RTF in bytes.
    Anexos::grava(db(), kEmpresa, a, u("ANEXO A1"), Anexos::carregada(db(), a));
    EXPECT_EQ(tamanho(a), rtf.size());

    // The label joins the key and the description as last saved, so it already shows the new name.
    EXPECT_EQ(Anexos::origem(db(), a), QStringLiteral("%1 - ANEXO A1").arg(a));
    struct Caso {
        const char* destino;
        const char* mensagem;
    };
    const Caso recusas[] = {
        { "  ", "Favor informar a descrição do Anexo Destino." },
        { "ANEXO A1", "Já existe um anexo com essa descrição." },
        { "anexo a1", "Já existe um anexo com essa descrição." }, // typed in upper case
    };
    for (const Caso& k : recusas) {
        try {
            Anexos::clona(db(), a, u(k.destino));
            // ADD_FAILURE records the failure and goes on with the next case, where FAIL would
            // leave the test.
            ADD_FAILURE() << k.destino;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), u(k.mensagem));
        }
    }
    // The duplicate test takes the text as typed, so surrounding blanks differ.
    const int copia = Anexos::clona(db(), a, u(" ANEXO A1 "));
    EXPECT_NE(copia, a);
    // The clone fills in the size by itself; no further save is needed as it was for the original.
    EXPECT_EQ(tamanho(copia), rtf.size());
    // The stored text is compared byte for byte, so a clone that loaded the RTF and wrote it anew
    // could fail here.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT INFORMACOES FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
            { { QStringLiteral("I"), copia } })
            .toByteArray(),
        rtf);
}

TEST_F(ConteudosDb, AStoredPlaceholderRoundTripsThroughTheEditorUnchanged)
{
    const int a = anexo("MODELO");
    escreveTexto(a, "{\\rtf1\\ansi A empresa <<<CLIENTE>>> declara.\\par}");
    // What the editor does: load the stored text, save it back.
    DocumentosTexto::Contexto ctx;
    // The same keys as in escreveTexto. Here localiza serves for reading, and the text is taken
    // from the conteudo of its result.
    ctx.linha = { { QStringLiteral("ID_EMPRESA"), kEmpresa }, { QStringLiteral("ID_INFORMACOES"), a } };
    QTextDocument doc;
    zk::richtext::loadDocument(&doc, DocumentosTexto::localiza(db(), QStringLiteral("ANEXOS"), {}, 0, 0, ctx).conteudo);
    // The RTF is written anew from the QTextDocument, so its bytes may differ from the first text.
    // What has to survive is the placeholder with its three angle brackets on each side.
    escreveTexto(a, zk::richtext::saveDocument(&doc));

    QTextDocument relido;
    zk::richtext::loadDocument(
        &relido, DocumentosTexto::localiza(db(), QStringLiteral("ANEXOS"), {}, 0, 0, ctx).conteudo);
    // Trimmed, because the closing paragraph mark can leave an empty last line in the plain text.
    EXPECT_EQ(relido.toPlainText().trimmed(), u("A empresa <<<CLIENTE>>> declara."));
}

TEST_F(ConteudosDb, TheCustomOrderIsStoredAndReadBackPerList)
{
    const int cli = zktest::makeClient(db());
    // Saved in the order B, A, C. The order of the keys, the order of the descriptions and the
    // typed order C, B, A are thus three different ones, and a wrong sort cannot pass by chance.
    const int b = anexo("B ANEXO");
    const int a = anexo("A ANEXO");
    const int c = anexo("C ANEXO");

    QVector<S::Item> itens = S::processa(db(), cli, S::Lista::PCMSO, true);
    for (S::Item& i : itens) {
        // The assignment also clears the tick of whatever else the library lists, so exactly three
        // annexes are stored.
        i.sel = i.idAnexo == a || i.idAnexo == b || i.idAnexo == c;
        i.ordem = i.idAnexo == a ? 2 : i.idAnexo == b ? 1 : 0; // C left at 0
    }
    // The last argument asks for the typed order. The call returns the stored selection already
    // sorted, so a document can print from it without reading again.
    const QVector<S::Selecionado> impressos = S::grava(db(), cli, S::Lista::PCMSO, itens, true);
    // The lines below index the list, so the test must stop if it is shorter.
    ASSERT_EQ(impressos.size(), 3);
    EXPECT_EQ(impressos[0].idAnexo, c); // 0 sorts before the numbered ones
    EXPECT_EQ(impressos[1].idAnexo, b);
    EXPECT_EQ(impressos[2].idAnexo, a);
    // The mark is left empty in the PCMSO list; in the PPRA list further down it is S or N.
    EXPECT_TRUE(impressos[0].padrao.isEmpty());

    // Read back: ticked, typed and in the same order; by description otherwise.
    QVector<S::Item> relidos = S::somenteSelecionados(S::processa(db(), cli, S::Lista::PCMSO, true), S::Lista::PCMSO);
    ASSERT_EQ(relidos.size(), 3);
    EXPECT_EQ(relidos[0].idAnexo, c);
    EXPECT_EQ(relidos[1].idAnexo, b);
    EXPECT_EQ(relidos[2].ordem, 2);
    EXPECT_EQ(relidos[2].tipo, QStringLiteral("PCMSO"));
    // The same stored rows, read without the typed order: A comes first although it has the
    // highest number.
    relidos = S::somenteSelecionados(S::processa(db(), cli, S::Lista::PCMSO, false), S::Lista::PCMSO);
    EXPECT_EQ(relidos[0].idAnexo, a);

    // The other list is apart; its reserved annexes are marked for the documents.
    EXPECT_TRUE(S::somenteSelecionados(S::processa(db(), cli, S::Lista::PPRA), S::Lista::PPRA).isEmpty());
    QVector<S::Item> ppra = S::processa(db(), cli, S::Lista::PPRA);
    // One reserved and one ordinary annex, so that both values of the mark occur.
    for (S::Item& i : ppra)
        i.sel = i.idAnexo == reservado("2-PADRÃO") || i.idAnexo == a;
    const QVector<S::Selecionado> pgr = S::grava(db(), cli, S::Lista::PPRA, ppra);
    ASSERT_EQ(pgr.size(), 2);
    for (const S::Selecionado& s : pgr)
        EXPECT_EQ(s.padrao, s.idAnexo == a ? QStringLiteral("N") : QStringLiteral("S"));

    // Nothing ticked: the client keeps no PCMSO rows, the PPRA rows stay.
    for (S::Item& i : itens)
        i.sel = false;
    EXPECT_TRUE(S::grava(db(), cli, S::Lista::PCMSO, itens, true).isEmpty());
    // Counted over both lists of the client. The two rows left are the ones stored for the PPRA
    // above.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE_CONTROLE_ANEXO WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), cli } })
                  .toInt(),
        2);
}

TEST_F(ConteudosDb, OneIntroductionPerClientAndType)
{
    struct Caso {
        const char* descricao;
        const char* titulo;
        const char* mensagem;
    };
    const Caso recusas[] = {
        { " ", "T", "Favor informar a descrição." },
        { "D", "", "Favor informar a título para o sumário." },
    };
    for (const Caso& k : recusas) {
        try {
            // Id 0 stands for a new introduction, as it does for an annex.
            Introducoes::grava(db(), QStringLiteral("PCMSO"), { 0, u(k.descricao), u(k.titulo) });
            ADD_FAILURE() << k.mensagem;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), u(k.mensagem));
        }
    }
    const int cli = zktest::makeClient(db());
    // This check has to come before a PGR introduction is saved below: with an empty list the
    // refusal is about the table, not about a missing tick.
    EXPECT_EQ(
        Introducoes::recusaConfirma(Introducoes::processa(db(), cli, QStringLiteral("PGR")), QStringLiteral("PGR")),
        u("Tabela sem registros."));
    // B is saved before A, so finding A at index 0 shows that the list is sorted by description
    // and not by key.
    const int b = Introducoes::grava(db(), QStringLiteral("PCMSO"), { 0, u("B INTRO"), u("Apresentação") });
    const int a = Introducoes::grava(db(), QStringLiteral("PCMSO"), { 0, u("A INTRO"), u("Prefácio") });
    Introducoes::grava(db(), QStringLiteral("PGR"), { 0, u("A INTRO"), u("Prefácio") }); // same text, other type

    QVector<Introducoes::Item> itens = Introducoes::processa(db(), cli, QStringLiteral("PCMSO"));
    // Two and not three: the PGR introduction with the same text is not offered for the PCMSO.
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].id, a);
    EXPECT_EQ(Introducoes::recusaConfirma(itens, QStringLiteral("PCMSO")),
        u("Favor checar a introdução a ser mostrada no PCMSO"));
    // The ticks change in memory, and the client's choice is stored by the grava call further
    // down.
    Introducoes::marcaUnica(itens, 0);
    Introducoes::marcaUnica(itens, 1); // ticking B unticks A
    EXPECT_FALSE(itens[0].sel);
    EXPECT_FALSE(Introducoes::recusaConfirma(itens, QStringLiteral("PCMSO")).has_value());
    // The rows already stored are passed along with the new ticks: none in the first call, the row
    // just written in the second.
    Introducoes::grava(
        db(), cli, QStringLiteral("PCMSO"), itens, Introducoes::gravadas(db(), cli, QStringLiteral("PCMSO")));
    // a second store replaces, never adds
    Introducoes::grava(
        db(), cli, QStringLiteral("PCMSO"), itens, Introducoes::gravadas(db(), cli, QStringLiteral("PCMSO")));

    itens = Introducoes::processa(db(), cli, QStringLiteral("PCMSO"));
    EXPECT_FALSE(itens[0].sel);
    EXPECT_TRUE(itens[1].sel);
    EXPECT_EQ(itens[1].id, b);
    // The choice is kept per type, so the PGR introduction of the same client stays unticked.
    for (const Introducoes::Item& i : Introducoes::processa(db(), cli, QStringLiteral("PGR")))
        EXPECT_FALSE(i.sel);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM MEMORIZADOR_GERAL WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), cli } })
                  .toInt(),
        1);
}

TEST_F(ConteudosDb, AStandardTextInUseIsNotDeleted)
{
    // Three PCMSO texts: the first will be chosen for a client's PCMSO, the second is referred to
    // by a client column, and the third is used by nobody.
    const int pcmso = TextosPadrao::grava(db(), QStringLiteral("PCMSO"), 0, u("TEXTO PCMSO"));
    const int ltcat = TextosPadrao::grava(db(), QStringLiteral("PCMSO"), 0, u("TEXTO DO LTCAT"));
    const int livre = TextosPadrao::grava(db(), QStringLiteral("PCMSO"), 0, u("TEXTO LIVRE"));
    EXPECT_THROW(TextosPadrao::grava(db(), QStringLiteral("PCMSO"), 0, u(" ")), zk::ValidationError);
    // This text is in use through the client's LTCAT column, without a call to escolhe. The
    // deletion check has to look at both places.
    const int cli = zktest::makeClient(db(), { { QStringLiteral("TEXTO_PADRAO_LTCAT_SEL"), ltcat } });

    // Id 0 is no choice: the answer is false and the client remains without a text.
    EXPECT_FALSE(TextosPadrao::escolhe(db(), cli, QStringLiteral("PCMSO"), 0));
    EXPECT_EQ(TextosPadrao::escolhido(db(), cli, QStringLiteral("PCMSO")), 0);
    EXPECT_TRUE(TextosPadrao::escolhe(db(), cli, QStringLiteral("PCMSO"), pcmso));
    EXPECT_EQ(TextosPadrao::escolhido(db(), cli, QStringLiteral("PCMSO")), pcmso);
    EXPECT_EQ(TextosPadrao::escolhido(db(), cli, QStringLiteral("PGR")), 0);

    // Both ways of being in use give the same message. The description is read afterwards to show
    // that the refused deletion left the text in place.
    for (int id : { pcmso, ltcat }) {
        try {
            TextosPadrao::elimina(db(), id);
            ADD_FAILURE() << id;
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(),
                u("Este texto padrão não pode ser eliminado, \npois está configurado em um determinado cliente."));
        }
        EXPECT_FALSE(TextosPadrao::descricao(db(), id).isEmpty());
    }
    TextosPadrao::elimina(db(), livre);
    // A text that no longer exists reads back as an empty description, without an error.
    EXPECT_TRUE(TextosPadrao::descricao(db(), livre).isEmpty());
    ASSERT_EQ(TextosPadrao::lista(db(), QStringLiteral("PCMSO")).size(), 2);
    EXPECT_TRUE(TextosPadrao::lista(db(), QStringLiteral("PGR")).isEmpty());
}

TEST(CronogramaDoc, MonthsOfTheColumnsAcrossTheYearEnd)
{
    struct Caso {
        int dia, mes, ano, coluna;
        int esperado;
        QDate inicial, vencimento;
    };
    // The month is the start month plus the column, wrapped at 12: November plus 3 is 14, so
    // February, and column 12 is the start month again. The period ends a day before the start
    // comes round again: 1 November 2024 gives 31 October 2025.
    const Caso casos[] = {
        { 1, 11, 2024, 3, 2, QDate(2024, 11, 1), QDate(2025, 10, 31) },
        { 31, 4, 2024, 0, 4, QDate(2024, 4, 1), QDate(2025, 3, 31) }, // no 31 April: the 1st
        { 15, 12, 2024, 1, 1, QDate(2024, 12, 15), QDate(2025, 12, 14) },
        { 1, 1, 2025, 12, 1, QDate(2025, 1, 1), QDate(2025, 12, 31) }, // the thirteenth column
    };
    for (const Caso& k : casos) {
        const CronogramaDoc::Mes m = CronogramaDoc::mesMostrar(k.dia, k.mes, k.ano, k.coluna);
        EXPECT_EQ(m.mes, k.esperado) << k.mes << "+" << k.coluna;
        // Both dates belong to the whole period and do not move with the column: column 3 of the
        // first case still gives 1 November 2024.
        EXPECT_EQ(m.dataInicial, k.inicial);
        EXPECT_EQ(m.dataVencimento, k.vencimento);
    }
    // The label counts months from the given date and carries the year: November 2024 plus 3 is
    // February 2025. A carriage return separates the month from the year.
    EXPECT_EQ(CronogramaDoc::mesAnoMostrar(QDate(2024, 11, 10), 3), QStringLiteral("FEV\r2025"));
    EXPECT_EQ(CronogramaDoc::mesAnoMostrar(QDate(2024, 11, 10), 0), QStringLiteral("NOV\r2024"));
    EXPECT_EQ(CronogramaDoc::mesAnoMostrar(QDate(2024, 3, 1), 9), u("DEZ\r2024"));
    // Past two year ends: 24 months lead to January 2026 and two more to March.
    EXPECT_EQ(CronogramaDoc::mesAnoMostrar(QDate(2024, 1, 1), 26), u("MAR\r2026"));
    EXPECT_TRUE(CronogramaDoc::mostraMensagem(QStringLiteral("PCMSO"), true));
    EXPECT_FALSE(CronogramaDoc::mostraMensagem(QStringLiteral("PGR"), true));
}

TEST_F(ConteudosDb, TheScheduleOfTheProgrammeYearsIsStoredAsTheCompanys)
{
    // The choice of schedule is kept with the company's plan, which is why doPlano and resumo take
    // no client. The plan's configuration is therefore created before a schedule is chosen.
    AnosBase::garanteConfiguracaoPlano(db(), kEmpresa, 0, 0, u("PLANO"));
    // A year that starts in March ends in the next calendar year, one that starts in January ends
    // in the same. The two clients cover both cases of the final year.
    const int marco = zktest::makeClient(
        db(), { { QStringLiteral("MES_PPRA"), 3 }, { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 } });
    const int janeiro = zktest::makeClient(
        db(), { { QStringLiteral("MES_PPRA"), 1 }, { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 } });
    // The years come from the client's own start month. The optional is read without a check
    // because both clients have one.
    const auto cria = [&](int cli, int ano) {
        const auto anos = Cronogramas::anosDoCabecalho(db(), cli, ano);
        return Cronogramas::criaCabecalho(
            db(), Cronogramas::Tipo::PCMSO, kEmpresa, cli, ano, anos->anoInicial, anos->anoFinal);
    };
    const int cMarco = cria(marco, 2024);
    const int cJaneiro = cria(janeiro, 2024);

    struct Caso {
        int cli, idEsperado, anoFim;
    };
    // The second turn replaces the choice of the first, since there is one per company. After the
    // loop it is the January client's schedule, which the check for 2026 relies on.
    for (const Caso& k : { Caso { marco, cMarco, 2025 }, Caso { janeiro, cJaneiro, 2024 } }) {
        const auto a = CronogramaDoc::atribuiPCMSO(db(), kEmpresa, k.cli, 2024, {}, true, true);
        EXPECT_TRUE(a.existe);
        EXPECT_EQ(a.anoFim, k.anoFim);
        EXPECT_EQ(a.idCronograma, k.idEsperado);
        EXPECT_EQ(CronogramaDoc::doPlano(db(), kEmpresa), k.idEsperado);
        // The assistant's labels read the stored choice with its years.
        const CronogramaDoc::Resumo r = CronogramaDoc::resumo(db(), kEmpresa);
        EXPECT_TRUE(r.cronograma.startsWith(QString::number(k.idEsperado) + QStringLiteral(" - ")));
        EXPECT_EQ(r.anoIni, 2024);
        EXPECT_EQ(r.anoFim, k.anoFim);
    }

    // No schedule for 2026: printing it stops with the message and keeps the choice...
    auto a = CronogramaDoc::atribuiPCMSO(db(), kEmpresa, marco, 2026, u("01/03/2026 a 28/02/2027"), true, true);
    ASSERT_TRUE(a.mensagem.has_value());
    EXPECT_TRUE(a.mensagem->contains(u("no período 01/03/2026 a 28/02/2027\r")));
    EXPECT_TRUE(a.mensagem->endsWith(u("O periodo anual deve ser igual a 2026 a 2027.\rVerifique o Ano Base.")));
    EXPECT_EQ(CronogramaDoc::doPlano(db(), kEmpresa), cJaneiro);
    // ...and without the schedule part it stores none, silently.
    a = CronogramaDoc::atribuiPCMSO(db(), kEmpresa, marco, 2026, {}, false, true);
    EXPECT_FALSE(a.existe);
    EXPECT_FALSE(a.mensagem.has_value());
    EXPECT_EQ(CronogramaDoc::doPlano(db(), kEmpresa), 0);
    // Without a stored choice the summary comes back blank, with both years at 0, and does not
    // fail.
    const CronogramaDoc::Resumo nenhum = CronogramaDoc::resumo(db(), kEmpresa);
    EXPECT_TRUE(nenhum.cronograma.isEmpty());
    EXPECT_EQ(nenhum.anoIni, 0);
    EXPECT_EQ(nenhum.anoFim, 0);
}

// The month pictures are drawn once, one apart from the next; a cell shows
// its picture only inside the activity period, whose bounds are its text.
TEST(CronogramaDoc, MonthPicturesAndTheCellsThatShowThem)
{
    QSet<QRgb> cores;
    for (int m = 1; m <= 12; ++m) {
        const QImage f = CronogramaDoc::figuraMes(m);
        ASSERT_FALSE(f.isNull()) << m;
        // Equal cache keys mean that both calls hand out the same shared image and that nothing
        // was drawn a second time.
        EXPECT_EQ(f.cacheKey(), CronogramaDoc::figuraMes(m).cacheKey()) << m;
        // One pixel near the corner stands for the colour of the picture. Twelve different values
        // in the set mean that no two months share it.
        cores.insert(f.pixel(1, 1));
    }
    EXPECT_EQ(cores.size(), 12);
    // Month numbers just outside 1 to 12 give a null image.
    EXPECT_TRUE(CronogramaDoc::figuraMes(0).isNull());
    EXPECT_TRUE(CronogramaDoc::figuraMes(13).isNull());

    const QDate novembro(2024, 11, 1);
    const struct {
        int coluna;
        const char *de, *ate;
        bool mostra;
        const char* texto;
    } casos[] = { { 0, "", "", false, "" }, { 2, "202412", "202502", true, "202412\r202502" },
        { 5, "202412", "202502", false, "202412\r202502" }, { 1, "202412", "202412", true, "202412" },
        { 0, "202412", "202412", false, "202412" } };
    // Column 2 from November 2024 is January 2025, which lies within 202412 to 202502, so the
    // picture shows. Column 5 is April, outside, and yet the text is given. When both bounds are
    // the same month it is written once.
    for (const auto& k : casos) {
        const auto g = CronogramaDoc::mostraGrafico(novembro, k.coluna, u(k.de), u(k.ate));
        EXPECT_EQ(g.mostra, k.mostra) << k.coluna << " " << k.de;
        EXPECT_EQ(g.dataItem, u(k.texto)) << k.coluna << " " << k.de;
    }
}

TEST_F(ConteudosDb, PreAnnexSlotsAreStoredCompactedAndReloaded)
{
    const int cli = zktest::makeClient(db());
    // Slots 1, 4 and 6 are filled with gaps between them, so that the files can be seen to move to
    // slots 0, 1 and 2.
    PreAnexos::Vagas v;
    v[1] = PreAnexos::escolhido(QStringLiteral("/dados/laudos/a.pdf"), false);
    v[4] = PreAnexos::escolhido(QStringLiteral("/dados/b.pdf"), true);
    v[6] = PreAnexos::escolhido(QStringLiteral("/dados/laudos/c.pdf"), true);
    // The chosen path is split at its last slash into folder and file name, and the flag becomes
    // the slot's tick.
    EXPECT_EQ(v[1].pasta, QStringLiteral("/dados/laudos"));
    EXPECT_EQ(v[1].arquivo, QStringLiteral("a.pdf"));
    PreAnexos::grava(db(), cli, QStringLiteral("PCMSO"), v, PreAnexos::gravadas(db(), cli, QStringLiteral("PCMSO")));
    // The third file goes into slot 0 of a second list, which must stay as it is while the PCMSO
    // list is written again.
    PreAnexos::grava(db(), cli, QStringLiteral("PGR"), PreAnexos::Vagas { v[6] },
        PreAnexos::gravadas(db(), cli, QStringLiteral("PGR")));

    PreAnexos::Vagas lidas = PreAnexos::carrega(db(), cli, QStringLiteral("PCMSO"));
    const char* arquivos[] = { "a.pdf", "b.pdf", "c.pdf" };
    const bool sel[] = { false, true, true };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lidas[i].arquivo, u(arquivos[i])) << i;
        // The tick moves together with its file: a.pdf was saved unticked in slot 1 and is
        // unticked in slot 0.
        EXPECT_EQ(lidas[i].sel, sel[i]) << i;
    }
    for (int i = 3; i < PreAnexos::kVagas; ++i)
        EXPECT_TRUE(lidas[i].arquivo.isEmpty()) << i;

    // A removed slot stores the rest at once.
    lidas[0] = {};
    PreAnexos::grava(
        db(), cli, QStringLiteral("PCMSO"), lidas, PreAnexos::gravadas(db(), cli, QStringLiteral("PCMSO")));
    // The gap at slot 0 is closed again, and the empty slot 2 shows that no row of the first store
    // was left behind.
    lidas = PreAnexos::carrega(db(), cli, QStringLiteral("PCMSO"));
    EXPECT_EQ(lidas[0].arquivo, QStringLiteral("b.pdf"));
    EXPECT_EQ(lidas[1].arquivo, QStringLiteral("c.pdf"));
    EXPECT_TRUE(lidas[2].arquivo.isEmpty());
    EXPECT_EQ(PreAnexos::carrega(db(), cli, QStringLiteral("PGR"))[0].arquivo, QStringLiteral("c.pdf"));
}

TEST(PreAnexos, AFolderStoredWithWindowsSeparatorsIsReadAsSuch)
{
    // The backslashes become slashes whatever system the test runs on, because the folder may have
    // been stored from Windows.
    EXPECT_EQ(PreAnexos::caminho({ u("C:\\Laudos\\2025"), u("ruído.pdf"), true }), u("C:/Laudos/2025/ruído.pdf"));
    EXPECT_EQ(PreAnexos::caminho({ u("/dados/laudos"), u("a.pdf"), true }), u("/dados/laudos/a.pdf"));
    // Without a file name there is no path, not even the folder's.
    EXPECT_TRUE(PreAnexos::caminho({ u("/dados"), {}, true }).isEmpty());
}

} // namespace
