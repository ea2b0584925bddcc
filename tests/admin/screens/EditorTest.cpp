// The rich-text editor window and the document keys of
// Geral::EditorDeTextos, against a real database; the last test checks that
// LibreOffice reads the stored text back the same.

#include "admin/screens/EditorTextosVelmora.h"
#include "core/screens/EditorDeTextos.h"
#include "platform/data/Sql.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"
#include "support/ToolCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Loads stored rich text and gives back its plain text, so the tests compare what a reader sees
// and not RTF markup, which can differ for the same text.
QString plain(const QByteArray& stored)
{
    QTextDocument doc;
    zk::richtext::loadDocument(&doc, stored);
    return doc.toPlainText();
}

// The reverse of plain(): makes stored content from simple text with the program's own writer, so
// plain(rtfOf(x)) gives x back for the short texts used here.
QByteArray rtfOf(const QString& text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return zk::richtext::saveDocument(&doc);
}

// A scripted editor: records what it was asked and gives a fixed answer.
struct EditorRoteiro {
    QList<Geral::PedidoEditorTextos> pedidos;
    QString resposta = QStringLiteral("SIM");
    QString texto = QStringLiteral("Texto editado");

    // The installed function keeps the address of this object, so the object must not be copied or
    // moved while it is installed. The request is recorded before the answer is given, and the
    // tests can change the answer and the text between calls. A null text is answered with no
    // bytes at all, while an empty one still gives an RTF document.
    EditorRoteiro()
    {
        Geral::instalaEditorDeTextos([this](const Geral::PedidoEditorTextos& p) {
            pedidos.append(p);
            return Geral::RespostaEditorTextos{resposta, texto.isNull() ? QByteArray() : rtfOf(texto)};
        });
    }
    // The hook is global to Geral, so it is emptied here; otherwise a later call would run a
    // lambda whose object no longer exists.
    ~EditorRoteiro() { Geral::instalaEditorDeTextos({}); }
};

// Adds two short readers to the database fixture, so each test can check the stored rows directly
// and not through the code it is testing.
class EditorDeTextosTest : public zktest::DbTest {
protected:
    // A null result converts to 0, so use this for COUNT queries, where a row always comes back.
    int count(const QString& sql, const zk::data::Params& p = {})
    {
        return Sql::value(db(), sql, p).toInt();
    }
    // Reads a single value, so a query without a WHERE is only meaningful while the table holds
    // one row, as in the tests below.
    QByteArray blob(const QString& sql, const zk::data::Params& p = {})
    {
        return Sql::value(db(), sql, p).toByteArray();
    }
};

} // namespace

TEST(EditorTextosVelmora, CloseQuestionSaveAndPlaceholders)
{
    // One guard serves all three windows, so the count of messages runs on: one after the
    // cancelled close, two after the refused save, and still two at the end.
    zktest::DialogosGuard d;
    {
        TfrmEditorTextosVelmora w;
        ASSERT_TRUE(w.carrega(QByteArray()));
        EXPECT_TRUE(w.editor()->document()->isEmpty());
        w.show();
        // Each button inserts its placeholder at the cursor and leaves the cursor after it. That
        // is why the " e " inserted next falls between the two.
        w.findChild<QPushButton*>(QStringLiteral("LMDButton1"))->click();
        w.editor()->insertPlainText(QStringLiteral(" e "));
        w.findChild<QPushButton*>(QStringLiteral("LMDButton2"))->click();
        EXPECT_EQ(w.editor()->toPlainText(), QStringLiteral("<<<CLIENTE>>> e <<<ENDERECO_CLI>>>"));

        // The answer is queued before close(), because the question is asked and answered inside
        // that call. Cancel must leave the window open with the text still unsaved.
        d->respostas.enqueue(Dialogos::Botao::Cancelar);
        w.close();
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(d->mostrados.size(), 1);
        EXPECT_EQ(d->mostrados[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(d->mostrados[0].texto, QStringLiteral("A edição do texto não foi salva. Deseja salvar?"));

        // The second close asks again. "No" closes the window and reports NÃO, so the caller knows
        // not to store the text.
        d->respostas.enqueue(Dialogos::Botao::Nao);
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.resposta(), QStringLiteral("NÃO"));
    }
    {
        TfrmEditorTextosVelmora w;
        ASSERT_TRUE(w.carrega(rtfOf(QStringLiteral("abc"))));
        w.show();
        w.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.resposta(), QStringLiteral("SIM"));
        EXPECT_EQ(d->mostrados.size(), 2); // "Grava" never asks
        EXPECT_EQ(plain(w.conteudo()), QStringLiteral("abc"));
    }
    {
        // Texts the calling screen saves close without a question.
        TfrmEditorTextosVelmora w;
        // With the question turned off, changed text closes at once. The answer is still NÃO,
        // since the close came from the cancel button.
        w.setPerguntaAoFechar(false);
        w.show();
        w.editor()->insertPlainText(QStringLiteral("x"));
        w.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.resposta(), QStringLiteral("NÃO"));
        EXPECT_EQ(d->mostrados.size(), 2);
    }
}

TEST(EditorTextosVelmora, TypedWebAddressBecomesLink)
{
    zktest::DialogosGuard d;
    TfrmEditorTextosVelmora w;
    w.show();
    w.editor()->setFocus();
    // The address is typed key by key and nothing asks for a link, so the editor has to make it
    // while the text is being entered.
    QTest::keyClicks(w.editor(), QStringLiteral("ver www.gov.br/trabalho agora"));
    QString href;
    QString depois;
    // A fragment is a run of text in one format, so this line splits into "ver ", the address and
    // " agora". Each plain run overwrites depois, which ends as the text after the link and shows
    // that the link format stopped at the space.
    for (auto it = w.editor()->document()->begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isAnchor())
            href = it.fragment().charFormat().anchorHref() + QLatin1Char('|') + it.fragment().text();
        else
            depois = it.fragment().text();
    }
    EXPECT_EQ(href, QStringLiteral("http://www.gov.br/trabalho|www.gov.br/trabalho"));
    EXPECT_EQ(depois, QStringLiteral(" agora"));
}

TEST_F(EditorDeTextosTest, BibliographyRowsAreCreatedOnce)
{
    zktest::DialogosGuard d;
    EditorRoteiro editor;
    // The editor answers NÃO, so any row found afterwards was made by opening the document and not
    // by saving it.
    editor.resposta = QStringLiteral("NÃO");
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BIOGRAFIA")), 0);
    Geral::EditorDeTextos(db(), QStringLiteral("BIBLIOGRAFIA PCMSO"), QStringLiteral("0"), 0, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BIOGRAFIA")), 5);
    // Each new row starts with its own key as its text, so the key can be checked against the
    // content.
    for (const QString& k : DocumentosTexto::chavesBibliografia())
        EXPECT_EQ(plain(blob(QStringLiteral("SELECT BIOGRAFIA FROM BIOGRAFIA WHERE DESCRICAO = :D"), {{"D", k}})), k);
    ASSERT_EQ(editor.pedidos.size(), 1);
    EXPECT_EQ(editor.pedidos[0].titulo, QStringLiteral("BIBLIOGRAFIA do PCMSO"));
    EXPECT_EQ(plain(editor.pedidos[0].conteudo), QStringLiteral("BIBLIOGRAFIA PCMSO"));

    editor.resposta = QStringLiteral("SIM");
    // The second call finds the five rows in place and must add none. It updates the row whose
    // DESCRICAO is the key it was given.
    Geral::EditorDeTextos(db(), QStringLiteral("BIBLIOGRAFIA PCMSO"), QStringLiteral("0"), 0, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BIOGRAFIA")), 5);
    EXPECT_EQ(plain(blob(QStringLiteral("SELECT BIOGRAFIA FROM BIOGRAFIA WHERE DESCRICAO = 'BIBLIOGRAFIA PCMSO'"))),
              QStringLiteral("Texto editado"));
    // The answer of the last call stays readable after it returns, which is how a calling screen
    // learns whether the text was saved.
    EXPECT_EQ(Geral::RespostaEditorDeTextos(), QStringLiteral("SIM"));
    EXPECT_TRUE(d->mostrados.isEmpty());
}

TEST_F(EditorDeTextosTest, OwnedRowsSaveOnYesAndStayOnNo)
{
    zktest::DialogosGuard d;
    EditorRoteiro editor;
    // PGR-NR1 on an empty table: the "BASICO" row comes first.
    Geral::EditorDeTextos(db(), QStringLiteral("PGRNR1"), QStringLiteral("0"), 0, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PGR_TEXTO_PADRAO WHERE DESCRICAO = 'BASICO'")), 1);
    EXPECT_EQ(plain(blob(QStringLiteral("SELECT TEXTO_PADRAO FROM PGR_TEXTO_PADRAO"))), QStringLiteral("Texto editado"));
    EXPECT_EQ(editor.pedidos.last().titulo, QStringLiteral("Texto Padrão do PGR-NR1"));
    EXPECT_TRUE(editor.pedidos.last().perguntaAoFechar);

    editor.resposta = QStringLiteral("NÃO");
    // The editor returns this text together with NÃO, so finding it in the table would mean the
    // answer was ignored.
    editor.texto = QStringLiteral("descartado");
    Geral::EditorDeTextos(db(), QStringLiteral("PGRNR1"), QStringLiteral("0"), 0, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PGR_TEXTO_PADRAO")), 1);
    EXPECT_EQ(plain(blob(QStringLiteral("SELECT TEXTO_PADRAO FROM PGR_TEXTO_PADRAO"))), QStringLiteral("Texto editado"));
    // The content handed to the editor is what the first call saved, so the second opening reads
    // the row again and does not start from the standard text.
    EXPECT_EQ(plain(editor.pedidos.last().conteudo), QStringLiteral("Texto editado"));

    // The contract's second model is a column of the same first row.
    Sql::exec(db(), QStringLiteral("INSERT INTO CONTRATO_TEXTO_PADRAO (ID_TEXTO, PADRAO1_TEXTO_PADRAO) VALUES (3, :T)"),
              {{"T", rtfOf(QStringLiteral("um"))}});
    editor.resposta = QStringLiteral("SIM");
    editor.texto = QStringLiteral("dois");
    Geral::EditorDeTextos(db(), QStringLiteral("CONTRATO"), QStringLiteral("PADRAO2"), 0, 0);
    EXPECT_EQ(plain(blob(QStringLiteral("SELECT PADRAO1_TEXTO_PADRAO FROM CONTRATO_TEXTO_PADRAO"))), QStringLiteral("um"));
    EXPECT_EQ(plain(blob(QStringLiteral("SELECT PADRAO2_TEXTO_PADRAO FROM CONTRATO_TEXTO_PADRAO"))),
              QStringLiteral("dois"));
    EXPECT_TRUE(d->mostrados.isEmpty());
}

TEST_F(EditorDeTextosTest, SectorInformationIsCreatedAndRemovedWhenEmptied)
{
    zktest::DialogosGuard d;
    EditorRoteiro editor;
    // The client goes in as an argument, 7, but the sector travels in the context, 12. The row
    // belongs to the pair, so the query has to test both.
    DocumentosTexto::Contexto ctx;
    ctx.idSetor = 12;
    editor.texto = QStringLiteral("Setor com ruído");
    Geral::EditorDeTextos(db(), QStringLiteral("INF_SETOR_PCMSO"), QStringLiteral("0"), 7, 0, ctx);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ESCOPO_INF_SETORES WHERE ID_CLIENTE = 7 AND ID_SETOR = 12");
    EXPECT_EQ(count(sql), 1);
    // Blanks and a line break count as empty, though the RTF that carries them is not zero bytes
    // long. Saving them with SIM deletes the row and does not leave a blank one.
    editor.texto = QStringLiteral("  \n ");
    Geral::EditorDeTextos(db(), QStringLiteral("INF_SETOR_PCMSO"), QStringLiteral("0"), 7, 0, ctx);
    EXPECT_EQ(count(sql), 0);
    EXPECT_TRUE(d->mostrados.isEmpty());
}

TEST_F(EditorDeTextosTest, MissingRowIsReportedAndNothingIsShown)
{
    zktest::DialogosGuard d;
    EditorRoteiro editor;
    // No row has the code 99. This kind of document is not created on opening, unlike the
    // bibliography and PGR-NR1 above.
    Geral::EditorDeTextos(db(), QStringLiteral("TEXTO_PADRAO_GENERICO"), QStringLiteral("0"), 0, 99);
    EXPECT_TRUE(editor.pedidos.isEmpty());
    EXPECT_TRUE(d->mostrou(QStringLiteral("O registro do texto não foi encontrado.")));
    // The scripted editor would have said SIM but was not asked, so this NÃO comes from the call
    // itself and tells the caller that nothing was saved.
    EXPECT_EQ(Geral::RespostaEditorDeTextos(), QStringLiteral("NÃO"));
}

TEST_F(EditorDeTextosTest, EditedStandardTextReadsTheSameInLibreOffice)
{
    zktest::DialogosGuard d;
    // Installs the real window in place of a scripted one, so this test covers the whole path from
    // the window to the database column.
    registraEditorTextos();
    // The accents, the º, the dash and the euro sign are outside ASCII, and the last two are
    // outside Latin-1 as well, so they test how the RTF writer encodes characters.
    const QString texto = QStringLiteral("Programa de Controle Médico — ação nº 1: 100% €");
    // The row is created without a text, so the editor opens empty and the stored text must be
    // exactly what is inserted.
    Sql::exec(db(), QStringLiteral("INSERT INTO TEXTO_PADRAO_GENERICO (ID_CODIGO, DESCRICAO) VALUES (5, 'X')"));
    // EditorDeTextos does not return until the modal window closes. The timer is therefore set
    // before the call and fires inside the window's own event loop, where it can edit and save.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TfrmEditorTextosVelmora*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->editor()->setFocus();
        w->editor()->insertPlainText(texto);
        // Makes the first word bold, so the stored text has more than one run and the check covers
        // a change of format in the middle of a line. textCursor() returns a copy, but changes
        // made through it still go to the document.
        QTextCursor c = w->editor()->textCursor();
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.mergeCharFormat(bold);
        // Saving closes the window, which lets the waiting call below store the text and return.
        w->findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    });
    Geral::EditorDeTextos(db(), QStringLiteral("TEXTO_PADRAO_GENERICO"), QStringLiteral("0"), 0, 5);
    // The real editor was installed without a guard object, so the hook is emptied by hand before
    // the next test.
    Geral::instalaEditorDeTextos({});
    const QByteArray stored = blob(QStringLiteral("SELECT TEXTO_PADRAO_NOVO FROM TEXTO_PADRAO_GENERICO WHERE ID_CODIGO = 5"));
    // The program's own reader could share a mistake with its writer, so LibreOffice then reads
    // the same bytes as an independent check. These two checks come before the tool is required
    // and so do not depend on it.
    ASSERT_TRUE(stored.startsWith("{\\rtf1"));
    EXPECT_EQ(plain(stored), texto);

    ZK_REQUIRE_TOOLS(QStringLiteral("soffice"));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString rtf = tempDir() + QStringLiteral("/texto.rtf");
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stored);
    // Closed before LibreOffice starts, so that all the bytes are on disk when it opens the file.
    f.close();
    QProcess p;
    p.setProgram(soffice);
    // A profile inside the temporary folder keeps the conversion apart from the user's settings
    // and from a LibreOffice already open, which could otherwise take over the request.
    p.setArguments({QStringLiteral("-env:UserInstallation=file://") + tempDir() + QStringLiteral("/lo"),
                    QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                    QStringLiteral("--outdir"), tempDir(), rtf});
    p.start();
    // The limit is three minutes, because the first start with a new profile is slow.
    ASSERT_TRUE(p.waitForFinished(180000));
    // LibreOffice names the result after its input, so texto.rtf becomes texto.txt in the output
    // folder. If it is not there, the process's error output is shown.
    QFile txt(tempDir() + QStringLiteral("/texto.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    QString lido = QString::fromUtf8(txt.readAll());
    // The UTF-8 export may begin with a byte order mark, which trimmed() does not remove as it
    // does the final line break.
    if (lido.startsWith(QChar(0xFEFF)))
        lido.remove(0, 1);
    EXPECT_EQ(lido.trimmed(), texto);
}
