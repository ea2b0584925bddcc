// The XML reader offscreen, opened from the event panel's pop-up menu as
// the operator does: the generated XML indented with its tree, the sent
// XML of an S-2221 row read by its key, the returned XML with its
// occurrences, find, copy, and a text that does not parse.

#include "esocial/screens/LeitorXML.h"

#include "TelaESocial.h"
#include "core/screens/Alerta.h"
#include "core/screens/Telas.h"
#include "esocial/screens/eSocialPainel.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "registry/employees/screens/TelasEmpregados.h"
#include "support/DialogosRoteiro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using eSocial::Evento;

namespace {

// The same Id goes into the sample XML and is expected back from the tree, so both sides of the
// comparison come from one constant.
const QString kId = QStringLiteral("ID1123456780000002026031012000000001");

// Holds the steps the tests share: open the panel on an event tab, make one event's row current,
// then trigger a pop-up item with a handler already waiting for the reader.
class LeitorXMLTela : public zktest::esocial::TelaESocial {
protected:
    // The panel is shown and its pending events run before the tab changes, so the switch to
    // `pagina` comes after whatever opening does. Tab 0 serves the S-2220 tests and tab 3 the
    // S-2221 ones.
    std::unique_ptr<TfrmeSocial> abre(int pagina)
    {
        auto p = std::make_unique<TfrmeSocial>(*dm);
        p->show();
        QApplication::processEvents();
        p->pcEventos->setCurrentIndex(pagina);
        return p;
    }
    // Makes current the row whose key is `id`; the pop-up items then act on it. An id that is not
    // listed records a failure but does not end the test, so the caller goes on with the row that
    // was current before.
    static void vaiPara(TfrmeSocial& p, Evento e, int id)
    {
        const auto& l = p.linhas(e);
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].value(eSocial::chaveEvento(e)).toInt() == id) {
                // The index found in linhas() is used as the grid's row, which holds as long as
                // the model shows the rows in that same order.
                p.grade(e)->setCurrentIndex(p.grade(e)->model()->index(int(i), 0));
                return;
            }
        ADD_FAILURE() << "linha " << id << " fora da lista";
    }
    // The caption must match in full, accents included, and the menu's own actions are searched,
    // not those of submenus. After a miss the result is null, which the caller has to check.
    static QAction* item(TfrmeSocial& p, const QString& texto)
    {
        for (QAction* a : p.pmEventos->actions())
            if (a->text() == texto)
                return a;
        ADD_FAILURE() << texto.toStdString();
        return nullptr;
    }
    // Triggers `texto` and gives what `f` saw in the reader (nothing when
    // none opened).
    bool abreLeitor(TfrmeSocial& p, const QString& texto, std::function<void(TfrmLeitorXML&)> f)
    {
        // The handler is set up before trigger(), because the reader is expected to open and close
        // while trigger() is running. `abriu` is read afterwards and tells whether that happened.
        bool abriu = false;
        QPointer<QTimer> t = quandoAbrir<TfrmLeitorXML>([&](TfrmLeitorXML& l) {
            abriu = true;
            f(l);
            // Closing here lets trigger() return. A failed ASSERT inside `f` returns from `f`
            // alone, so the reader is still closed.
            l.accept();
        });
        QAction* a = item(p, texto);
        // A greyed item would also open no reader, so it has to be ruled out before "nothing
        // opened" can say anything about the XML.
        EXPECT_TRUE(a && a->isEnabled());
        if (a)
            a->trigger();
        // With no reader opened the timer may still be waiting, and its lambda refers to `abriu`
        // and `f`, which end with this call. The QPointer reads null if the timer is already gone.
        if (t)
            t->stop();
        return abriu;
    }
};

TEST_F(LeitorXMLTela, TheGeneratedXmlIsShownIndentedWithItsTreeCopiedAndSearched)
{
    // The field holds two blanks rather than null: blank text has to count as no XML. The last
    // argument leaves the row unticked, since the reader goes by the current row and not by the
    // ticks.
    const int semXml
        = eventoPainel(Evento::S2220, { { QStringLiteral("ARQUIVO_XML_GERADO"), QStringLiteral("  ") } }, 0);
    const int comXml = eventoPainel(Evento::S2220,
        { { QStringLiteral("ARQUIVO_XML_GERADO"),
            QStringLiteral("<eSocial><evtMonit Id=\"%1\"><ideEvento><tpAmb>2</tpAmb></ideEvento></evtMonit></eSocial>")
                .arg(kId) } },
        0);
    // Here </a> comes while b is open. The parser spends it on b, so the text ends with a still
    // open, and that is why the expected message names a.
    const int invalido
        = eventoPainel(Evento::S2220, { { QStringLiteral("ARQUIVO_XML_GERADO"), QStringLiteral("<a><b></a>") } }, 0);
    zktest::DialogosGuard d;
    auto p = abre(0);

    vaiPara(*p, Evento::S2220, semXml);
    EXPECT_FALSE(abreLeitor(*p, QStringLiteral("Visualizar XML"), [](TfrmLeitorXML&) {}));
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Arquivo XML não gerado.") });

    // textos() is drawn from `mostrados`; clearing it leaves the next check with the messages of
    // its own case.
    d->mostrados.clear();
    vaiPara(*p, Evento::S2220, invalido);
    EXPECT_FALSE(abreLeitor(*p, QStringLiteral("Visualizar XML"), [](TfrmLeitorXML&) {}));
    ASSERT_EQ(d->textos().size(), 1);
    EXPECT_TRUE(d->textos()[0].contains(QStringLiteral("Premature end of data in tag a")))
        << d->textos()[0].toStdString();

    d->mostrados.clear();
    vaiPara(*p, Evento::S2220, comXml);
    // The result is kept and checked at the end, because the expectations inside the lambda would
    // not run at all if the reader failed to open.
    const bool abriu = abreLeitor(*p, QStringLiteral("Visualizar XML"), [&](TfrmLeitorXML& l) {
        EXPECT_TRUE(l.mmoXML->isReadOnly());
        // The stored text is one line, so the breaks and blanks come from the reader: two blanks a
        // level, with eSocial at 0, evtMonit at 2, ideEvento at 4 and tpAmb at 6.
        EXPECT_TRUE(l.mmoXML->toPlainText().contains(QStringLiteral("\n    <ideEvento>\n      <tpAmb>2</tpAmb>")));
        EXPECT_FALSE(l.pnlAjuda->isVisible());
        // The path is eSocial, evtMonit, then its first child: the attribute has a line of its
        // own, ahead of the ideEvento element.
        QTreeWidgetItem* idLinha = l.tvXML->topLevelItem(0)->child(0)->child(0);
        EXPECT_EQ(idLinha->text(0), QStringLiteral("[Id = \"%1\"]").arg(kId));
        EXPECT_TRUE(idLinha->font(0).bold());
        EXPECT_EQ(idLinha->foreground(0).color(), QColor(0x80, 0x00, 0x00));

        l.copia();
        // What is copied is the indented text on screen, not the single line stored in the event.
        EXPECT_EQ(QApplication::clipboard()->text(), l.mmoXML->toPlainText());

        // Ctrl+F opens the search, Enter finds the whole text in any case,
        // F3 repeats it; a text found nowhere says so.
        QTest::keyClick(&l, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(l.edtProcura->isVisible());
        // An element with text shows as "tpAmb = 2" in the tree, and the search compares against
        // that whole line. The capitals typed here show that case is ignored.
        QTest::keyClicks(l.edtProcura, QStringLiteral("TPAMB = 2"));
        QTest::keyClick(l.edtProcura, Qt::Key_Return);
        ASSERT_TRUE(l.tvXML->currentItem());
        EXPECT_EQ(l.tvXML->currentItem()->text(0), QStringLiteral("tpAmb = 2"));
        // A hit also brings the tree's tab to the front, so the line found can be seen.
        EXPECT_EQ(l.pcXML->currentWidget(), l.tvXML);
        EXPECT_TRUE(d->textos().isEmpty());
        // "tpAmb" is just part of the line "tpAmb = 2", so a whole-text search has to miss it.
        EXPECT_FALSE(l.procura(QStringLiteral("tpAmb")));
        EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Não encontrado!") });
    });
    EXPECT_TRUE(abriu);
}

TEST_F(LeitorXMLTela, TheReturnedXmlListsItsOccurrencesAndAnEmptyOneSaysSo)
{
    // Two occurrences with different codes and texts, 101 before 202, so that the grid's order and
    // the details of the chosen row can be told apart.
    const QString retorno
        = QStringLiteral("<eSocial><retornoEvento><processamento><ocorrencias>"
                         "<ocorrencia><tipo>1</tipo><codigo>101</codigo><descricao>Um</descricao></ocorrencia>"
                         "<ocorrencia><tipo>1</tipo><codigo>202</codigo><descricao>Dois</descricao></ocorrencia>"
                         "</ocorrencias></processamento></retornoEvento></eSocial>");
    const int enviado = eventoPainel(Evento::S2221,
        { { QStringLiteral("MENSAGERIA_XML_ENVIO"), QStringLiteral("<eSocial><evtToxic/></eSocial>") },
            { QStringLiteral("MENSAGERIA_XML_RETORNO"), retorno } },
        0);
    const int vazio = eventoPainel(Evento::S2221, {}, 0);
    zktest::DialogosGuard d;
    auto p = abre(3);

    vaiPara(*p, Evento::S2221, enviado);
    const bool envio = abreLeitor(*p, QStringLiteral("Visualiza XML de ENVIO"), [&](TfrmLeitorXML& l) {
        EXPECT_TRUE(l.mmoXML->toPlainText().contains(QStringLiteral("<evtToxic/>")));
        EXPECT_FALSE(l.pnlAjuda->isVisible());
    });
    EXPECT_TRUE(envio);
    const bool retornoAberto
        = abreLeitor(*p, QStringLiteral("Visualiza XML de RETORNO e possíveis SOLUÇÕES"), [&](TfrmLeitorXML& l) {
              EXPECT_TRUE(l.pnlAjuda->isVisible());
              ASSERT_EQ(l.dbgOcorrencias->rowCount(), 2);
              // The grid runs opposite to the XML: row 0 is 202, the second occurrence, and row 1
              // is 101 with the text "Um".
              EXPECT_EQ(l.dbgOcorrencias->item(0, 0)->text(), QStringLiteral("202"));
              EXPECT_EQ(l.dbgOcorrencias->item(1, 1)->text(), QStringLiteral("Um"));
              // No row has been chosen yet: the reader opens with row 0 current and its code
              // already in the label.
              EXPECT_EQ(l.lCodigoRetorno->text(), QStringLiteral("CÓDIGO DE RETORNO: 202"));
              // Moving to row 1 has to refresh both the code label and the detail box; the box
              // shows the occurrence's codigo and descricao as markup, without its tipo.
              l.dbgOcorrencias->setCurrentCell(1, 0);
              EXPECT_EQ(l.lCodigoRetorno->text(), QStringLiteral("CÓDIGO DE RETORNO: 101"));
              EXPECT_EQ(l.mmoDescricaoDetalhada->toPlainText(),
                  QStringLiteral("<codigo>101</codigo><descricao>Um</descricao>"));
          });
    EXPECT_TRUE(retornoAberto);
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();

    vaiPara(*p, Evento::S2221, vazio);
    EXPECT_FALSE(
        abreLeitor(*p, QStringLiteral("Visualiza XML de RETORNO e possíveis SOLUÇÕES"), [](TfrmLeitorXML&) {}));
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Arquivo XML de retorno não gravado.") });
}

// "Listar Histórico (protocolo)" and "Faturar" print the ticked rows of the
// page in view, and refuse with none ticked.
TEST_F(LeitorXMLTela, TheProtocolListAndTheInvoicePrintTheTickedRows)
{
    zk::data::Sql::exec(c(),
        QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, ESOCIAL_VLR_ENVIAR_2221) "
                       "VALUES (1, 1, :C, 3.5)"),
        { { QStringLiteral("C"), s.cliente } });
    // The row is authorised but unticked, so the refusals that follow are due to the missing tick
    // alone.
    eventoPainel(Evento::S2221, { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") } }, 0);
    QStringList vistos;
    // Takes each report in place of a preview window and keeps its title with the first line of
    // the dump, which carries the report's name and page count.
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& titulo) {
        vistos << titulo + u'|' + r.dump().section(u'\n', 0, 0);
    });
    zktest::DialogosGuard d;
    auto p = abre(3);
    for (const char* botao : { "bbListarHistorico", "bbFaturar" }) {
        auto* b = acha<QPushButton>(*p, botao);
        ASSERT_TRUE(b && b->isEnabled());
        b->click();
    }
    // QStringList(2, text) is the same text twice: one refusal for each of the two buttons.
    EXPECT_EQ(d->textos(), QStringList(2, QStringLiteral("Favor selecionar pelo menos um evento para a listagem.")));
    EXPECT_TRUE(vistos.isEmpty());

    d->mostrados.clear();
    const int marcado = eventoPainel(
        Evento::S2221, { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") } }, 1);
    // The ticked row went straight into the database while the panel was open, so the list is
    // loaded again before the buttons are clicked.
    p->LancaEmpregadosSQL(Evento::S2221);
    acha<QPushButton>(*p, "bbListarHistorico")->click();
    acha<QPushButton>(*p, "bbFaturar")->click();
    // The handler refers to the local `vistos`, so it is taken out before the test ends.
    zk::report::setPreviewHandler({});
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(vistos,
        (QStringList { QStringLiteral("Listagem de Protocolos de Envio|report ListagemProtocolos: 1 page(s)"),
            QStringLiteral("Fatura do eSocial|report FaturaESocial: 1 page(s)") }));
    EXPECT_GT(marcado, 0);
}

// The ASO-data export stops when only authorised rows are ticked, and asks
// before listing the others.
TEST_F(LeitorXMLTela, TheAsoDataExportTakesOnlyUnauthorisedTickedRows)
{
    eventoPainel(Evento::S2220,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") },
            { QStringLiteral("ID_FICHA_MEDICA"), s.ficha } },
        1);
    QStringList vistos;
    zk::report::setPreviewHandler(
        [&](const zk::report::PreparedReport& r, const QString& titulo) { vistos << titulo + u'|' + r.name; });
    zktest::DialogosGuard d;
    auto p = abre(0);
    auto* b = acha<QPushButton>(*p, "bbListaDadosASO");
    ASSERT_TRUE(b && b->isEnabled());
    b->click();
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral("Favor selecionar pelo menos um evento NÃO AUTORIZADO para gerar o eSocial.") });

    d->mostrados.clear();
    // This row has no status and counts as not authorised. Two rows are now ticked, yet the
    // question below speaks of 1.
    eventoPainel(Evento::S2220, { { QStringLiteral("ID_FICHA_MEDICA"), s.ficha } }, 1);
    p->LancaEmpregadosSQL(Evento::S2220);
    // The answer is queued before the click, because the question comes up and is answered during
    // the click. No prints nothing; the same click with Yes prints the list.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    b->click();
    EXPECT_TRUE(vistos.isEmpty());
    d->respostas.enqueue(Dialogos::Botao::Sim);
    b->click();
    zk::report::setPreviewHandler({});
    EXPECT_EQ(d->textos(),
        QStringList(
            2, QStringLiteral("Foram selecionados 1 eventos NÃO AUTORIZADOS para gerar o eSocial. Confirma ?")));
    EXPECT_EQ(
        vistos, QStringList { QStringLiteral("LISTAGEM DE DADOS DO ASO PARA GERAÇÃO EXTERNA DO ESOCIAL|DadosAso") });
}

// "Empregados" goes through the employee registry's opener: a client whose
// financial status forbids records gets the alert and no registry; any
// other opens it with its selection button hidden.
TEST_F(LeitorXMLTela, EmployeesOpenThroughTheRegistrysOpenerWithItsStatusAlert)
{
    registraAberturasEmpregados();
    int aberturas = 0;
    // Starts as true, so a false at the end can come only from the dialog having opened with its
    // button hidden.
    bool selecaoVisivel = true;
    // A bare dialog answers to the registry's name. It has just the button the opener must hide,
    // under the object name bbSeleciona.
    Telas::registra(QStringLiteral("TfrmEmpregadoCad"), [&](QWidget* pai) {
        auto* d = new QDialog(pai);
        auto* sel = new QPushButton(QStringLiteral("Seleção"), d);
        sel->setObjectName(QStringLiteral("bbSeleciona"));
        // A zero timer fires once the dialog's event loop runs, after the opener has prepared the
        // dialog, and reject() then ends that loop. `d` and `sel` are captured by value because
        // they are locals of the factory, which has returned by then.
        QTimer::singleShot(0, d, [&, d, sel] {
            ++aberturas;
            selecaoVisivel = sel->isVisible();
            d->reject();
        });
        return d;
    });
    QStringList alertas;
    // Alerts are collected as title|text instead of being shown. The presenter in force before is
    // kept and put back at the end.
    const auto anterior = Geral::instalaApresentadorAlerta([&](const QString& t, const QString& m, bool) {
        alertas << t + u'|' + m;
        return true;
    });
    zktest::DialogosGuard d;
    auto p = abre(4);
    struct Caso {
        const char* status;
        int aberturas;
        int alertas;
    };
    // The expected numbers are running totals: status 4 gives the first alert, 5 the second, and 1
    // opens the registry once while the alerts stay at 2.
    for (const Caso& k : { Caso { "4", 0, 1 }, Caso { "5", 0, 2 }, Caso { "1", 1, 2 } }) {
        SCOPED_TRACE(k.status);
        // The status changes while the panel stays open, so the click has to go by the client's
        // status at that moment.
        zk::data::Sql::exec(c(), QStringLiteral("UPDATE CLIENTE SET STATUS_FINANCEIRO = :S WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("S"), QString::fromLatin1(k.status) }, { QStringLiteral("C"), s.cliente } });
        acha<QPushButton>(*p, "bbCadEmpr")->click();
        EXPECT_EQ(aberturas, k.aberturas);
        EXPECT_EQ(alertas.size(), k.alertas);
    }
    Geral::instalaApresentadorAlerta(anterior);
    EXPECT_FALSE(selecaoVisivel);
    ASSERT_FALSE(alertas.isEmpty());
    EXPECT_EQ(alertas[0],
        QStringLiteral("STATUS DO CLIENTE|O status desse cliente não permite lançar\n a ficha médica de seus "
                       "empregados.\n Verificar: CADASTRO DE CLIENTES->MANUTENCAO->\n FINANCEIRO->Campo \"STATUS\""));
    // The factory registered above refers to locals of this test, so it must not stay registered
    // after them.
    Telas::limpaAbridores();
}

} // namespace
