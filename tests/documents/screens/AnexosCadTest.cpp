// The annex library offscreen: the reserved rows refused on each button and
// their built-in pages previewed on "&Edita", a new annex saved in upper
// case, and the clone dialog's refusals and copy.
#include "documents/screens/AnexosCad.h"
#include "core/screens/EditorDeTextos.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/report/view/PreviewView.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QLineEdit>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// The tests drive the real screen through its button names and read the results from the recorded
// dialogs, the list and the database. SetUp calls the base first, because the session it adjusts
// is reached through dm, and stops if the base failed fatally, since a fatal failure only leaves
// the function it happens in.
class AnexosTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        if (HasFatalFailure())
            return;
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifInfAdicionais = true; });
    }
    // Selects the first row whose description begins with the text, matching case, and returns
    // false when there is none. The buttons act on the current row, so the tests assert this
    // result before clicking.
    static bool vaiPara(TfrmInformacoesAdicionaisCad& t, const QString& inicio)
    {
        for (int r = 0; r < t.lista().rowCount(); ++r)
            if (t.lista().value(r, QStringLiteral("DESCRICAO")).toString().startsWith(inicio))
                return t.grade()->setCurrentRow(r);
        return false;
    }
};

TEST_F(AnexosTela, TheReservedRowsRefuseAlterDeleteAndEdit)
{
    TfrmInformacoesAdicionaisCad t(*dm);
    t.show();
    ASSERT_TRUE(vaiPara(t, QStringLiteral("1-PADRÃO")));
    struct Caso {
        const char* botao;
        const char* segunda;
    };
    for (const Caso& k : { Caso { "bbAltera", "Alteração impossível" }, Caso { "bbElimina", "Eliminação impossível" },
             Caso { "bbEdita", "Edição impossível" } }) {
        // Cleared on each pass, so a message left by the previous button cannot satisfy the check.
        dialogos->mostrados.clear();
        clica(t, k.botao);
        EXPECT_TRUE(dialogos->mostrou(
            QStringLiteral("Descrição \"1-PADRÃO\" pertence ao sistema.\n") + QString::fromUtf8(k.segunda)))
            << k.botao;
        EXPECT_FALSE(t.editando()) << k.botao;
    }
    // The refused delete must also leave the row in the table, not just show its message.
    EXPECT_TRUE(Sql::value(
        db(), QStringLiteral("SELECT 1 FROM INFORMACOES_ADICIONAIS WHERE DESCRICAO STARTING WITH '1-PADRÃO'"))
                    .isValid());
}

// "&Edita" on a reserved row shows its built-in pages after the refusal,
// each row its own, and opens no editor.
TEST_F(AnexosTela, EditOnAReservedRowPreviewsItsBuiltInPages)
{
    QStringList vistos;
    // Names each preview by a text found only on its page; anything else is recorded as "?" and
    // fails the comparison at the end.
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString&) {
        vistos << (r.dump().contains(QStringLiteral("FICHA DE CONTROLE DE ENTREGA DE EPI'S INDIVIDUAL"))
                ? QStringLiteral("EPI")
                : r.dump().contains(QStringLiteral("LISTA DE PRESENÇA")) ? QStringLiteral("LISTA")
                                                                         : QStringLiteral("?"));
    });
    TfrmInformacoesAdicionaisCad t(*dm);
    t.show();
    for (const char* prefixo : { "1-PADRÃO", "2-PADRÃO" }) {
        ASSERT_TRUE(vaiPara(t, QString::fromUtf8(prefixo)));
        clica(t, "bbEdita");
    }
    // The handler refers to a local list and is installed outside the screen, so it is taken out
    // before that list goes away.
    zk::report::setPreviewHandler({});
    // Comparing the whole list also proves one preview per click, in the order of the clicks.
    EXPECT_EQ(vistos, (QStringList { QStringLiteral("EPI"), QStringLiteral("LISTA") }));
}

TEST_F(AnexosTela, ANewAnnexIsSavedAndClonedUnderANewName)
{
    TfrmInformacoesAdicionaisCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    // Typed keys are ASCII only offscreen; the accented prefix is pasted.
    digita(t, "dbeDescricao", QStringLiteral("x"));
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("0-PADRÃO MEU"));
    clica(t, "bbGrava");
    // The message quotes only the reserved prefix, not the full description typed. The screen
    // stays in edit mode, so the next description can be entered without a new "bbInclui".
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Descrição \"0-PADRÃO\" pertence ao sistema.\nGravação impossível")));
    digita(t, "dbeDescricao", QStringLiteral("termo de ciencia"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando());
    // Typed in lower case and searched in upper case, so a row is found only if saving converted
    // it.
    const QVariant id = Sql::value(
        db(), QStringLiteral("SELECT ID_INFORMACOES FROM INFORMACOES_ADICIONAIS WHERE DESCRICAO = 'TERMO DE CIENCIA'"));
    ASSERT_TRUE(id.isValid());
    ASSERT_TRUE(vaiPara(t, QStringLiteral("TERMO")));
    clica(t, "bbAltera"); // an annex of the clinic's own alters as usual
    EXPECT_TRUE(t.editando());
    clica(t, "bbCancela");
    ASSERT_TRUE(vaiPara(t, QStringLiteral("TERMO")));

    dialogos->mostrados.clear();
    // Stays 0 if the dialog never opens, which would otherwise skip the checks inside the callback
    // unnoticed.
    int passos = 0;
    // Registered before the click that opens the dialog. The first confirmation repeats the
    // source's own description and must leave the dialog open; the second uses a free one.
    quandoAbrir<TfrmAnexosClona>([&](TfrmAnexosClona& d) {
        auto* destino = d.findChild<QLineEdit*>(QStringLiteral("edtDestino"));
        destino->setText(QStringLiteral("TERMO DE CIENCIA"));
        d.confirma();
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Já existe um anexo com essa descrição.")));
        EXPECT_TRUE(d.isVisible());
        destino->setText(QStringLiteral("TERMO DE CIÊNCIA 2"));
        d.confirma();
        passos = 2;
    });
    clica(t, "bbClona");
    EXPECT_EQ(passos, 2);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Clonagem efetuada com sucesso.")));
    // Two rows are the source and one copy, so the refused confirmation wrote nothing.
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT COUNT(*) FROM INFORMACOES_ADICIONAIS WHERE DESCRICAO STARTING WITH 'TERMO'"))
                  .toInt(),
        2);
}

} // namespace

// A text written in the editor shows its size in the list at once, not at
// the next opening.
TEST_F(AnexosTela, AnEditedTextShowsItsSizeInTheList)
{
    // Stands in for the text editor: it answers "SIM" with a saved document at once. It is
    // installed before "bbEdita" and removed after it.
    Geral::instalaEditorDeTextos([](const Geral::PedidoEditorTextos&) {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Orientações gerais sobre o uso de EPI."));
        return Geral::RespostaEditorTextos { QStringLiteral("SIM"), zk::richtext::saveDocument(&doc) };
    });
    TfrmInformacoesAdicionaisCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeDescricao", QStringLiteral("anexo a"));
    clica(t, "bbGrava");
    ASSERT_TRUE(vaiPara(t, QStringLiteral("ANEXO A")));
    clica(t, "bbEdita");
    Geral::instalaEditorDeTextos({});
    const int guardado = Sql::value(
        db(), QStringLiteral("SELECT TAMANHO_BYTES_BLOB_INF FROM INFORMACOES_ADICIONAIS WHERE DESCRICAO = 'ANEXO A'"))
                             .toInt();
    // Without this a size of 0 in both places would pass the comparison below.
    ASSERT_GT(guardado, 0);
    ASSERT_TRUE(vaiPara(t, QStringLiteral("ANEXO A")));
    const int linha = t.grade()->currentRow();
    EXPECT_EQ(t.lista().value(linha, QStringLiteral("TAMANHO_BYTES_BLOB_INF")).toInt(), guardado);
}
