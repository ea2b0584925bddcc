// The layout rules over small windows: each case builds a window with one
// fault and the same window put right; the rules name the widget in the
// first and say nothing of it in the second.
#include "Regras.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The text defaults to a non-empty "X", so a case that wants an empty box has to pass "" itself.
QLineEdit* caixa(QWidget* pai, const char* nome, const char* texto = "X")
{
    auto* e = new QLineEdit(QString::fromLatin1(texto), pai);
    e->setObjectName(QString::fromLatin1(nome));
    // A line edit otherwise grows with its row. At a fixed 120 px, what stands to its left and the
    // stretches decide where it starts.
    e->setFixedWidth(120);
    return e;
}

QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* campo)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

// A dialog with a close of its own and `monta` filling the rest.
std::unique_ptr<QDialog> janela(const std::function<void(QDialog*, QVBoxLayout*)>& monta, bool fecha = true)
{
    // The dialog owns everything `monta` puts in it, so dropping the returned pointer frees the
    // whole window. `monta` runs before the footer button is added, which keeps that button last
    // in the column.
    auto d = std::make_unique<QDialog>();
    d->setObjectName(QStringLiteral("frmCaso"));
    auto* v = new QVBoxLayout(d.get());
    monta(d.get(), v);
    // The object name stays the same either way; `fecha` changes the caption alone.
    auto* b = new QPushButton(fecha ? QStringLiteral("&Fecha") : QStringLiteral("&Grava"), d.get());
    b->setObjectName(QStringLiteral("bbRodape"));
    v->addWidget(b);
    return d;
}

// Two rows of a form, label and box side by side; `alinhadas` puts them in
// one grid, else each row is a box layout of its own and the boxes start
// where their labels end.
void duasLinhas(QDialog* d, QVBoxLayout* v, bool alinhadas)
{
    // The boxes come before the labels because `rotulo` needs its field to set the buddy.
    QLineEdit* nome = caixa(d, "edtNome");
    QLineEdit* endereco = caixa(d, "edtEndereco");
    if (alinhadas) {
        auto* g = new QGridLayout;
        g->addWidget(rotulo(d, QStringLiteral("Nome"), nome), 0, 0);
        g->addWidget(nome, 0, 1);
        g->addWidget(rotulo(d, QStringLiteral("Endereço de entrega"), endereco), 1, 0);
        g->addWidget(endereco, 1, 1);
        // The empty third column takes the spare width, so the box column stays right beside the
        // labels.
        g->setColumnStretch(2, 1);
        v->addLayout(g);
        return;
    }
    // Each box starts after its own label's width, so "Endereço de entrega" pushes edtEndereco
    // further right than "Nome" pushes edtNome.
    for (auto [texto, campo] :
        { std::pair { QStringLiteral("Nome"), nome }, std::pair { QStringLiteral("Endereço de entrega"), endereco } }) {
        auto* h = new QHBoxLayout;
        h->addWidget(rotulo(d, texto, campo));
        h->addWidget(campo);
        h->addStretch();
        v->addLayout(h);
    }
}

// `monta(false)` builds the faulty window and `monta(true)` the right one. `widget` is read as
// Latin-1 and `falha` as UTF-8, so accents belong in `falha` alone.
struct Caso {
    const char* nome;
    const char* widget; // the widget the fault names
    const char* falha; // a part of the fault's text
    std::function<std::unique_ptr<QDialog>(bool certo)> monta;
};

const Caso casos[] = {
    { "dois campos e um rótulo na linha", "edtSobrenome", "rótulo próprio",
        [](bool certo) {
            return janela([certo](QDialog* d, QVBoxLayout* v) {
                auto* h = new QHBoxLayout;
                QLineEdit* nome = caixa(d, "edtNome");
                QLineEdit* sobrenome = caixa(d, "edtSobrenome");
                h->addWidget(rotulo(d, QStringLiteral("Nome"), nome));
                h->addWidget(nome);
                // Without this label the nearest thing to the left of edtSobrenome is the other
                // box, edtNome.
                if (certo)
                    h->addWidget(rotulo(d, QStringLiteral("Sobrenome"), sobrenome));
                h->addWidget(sobrenome);
                h->addStretch();
                v->addLayout(h);
            });
        } },
    { "rótulo longe do campo, do outro lado da linha", "edtCidade", "rótulo próprio",
        [](bool certo) {
            return janela([certo](QDialog* d, QVBoxLayout* v) {
                // The two boxes take 240 of the 700 px; what the labels, margins and spacing leave
                // of the other 460 goes to the stretch.
                d->setMinimumWidth(700);
                auto* h = new QHBoxLayout;
                QLineEdit* uf = caixa(d, "edtUF");
                QLineEdit* cidade = caixa(d, "edtCidade");
                h->addWidget(rotulo(d, QStringLiteral("UF"), uf));
                h->addWidget(uf);
                // The buddy is set in both windows, so the place of the stretch is the one
                // difference: before the box it parts label and field, after it they stay
                // together.
                QLabel* l = rotulo(d, QStringLiteral("Cidade"), cidade);
                h->addWidget(l);
                if (!certo)
                    h->addStretch(1);
                h->addWidget(cidade);
                if (certo)
                    h->addStretch(1);
                v->addLayout(h);
            });
        } },
    { "caixa de valor vazia", "edtTotal", "caixa de valor vazia",
        [](bool certo) {
            return janela([certo](QDialog* d, QVBoxLayout* v) {
                QLineEdit* total = caixa(d, "edtTotal", "");
                // Being read-only also exempts this empty box from the check that an empty box has
                // room for ten characters.
                total->setReadOnly(true);
                if (certo)
                    total->setPlaceholderText(QStringLiteral("(não informado)"));
                v->addWidget(rotulo(d, QStringLiteral("Total"), total));
                v->addWidget(total);
            });
        } },
    { "aba só", "pcPaginas", "aba só",
        [](bool certo) {
            return janela([certo](QDialog* d, QVBoxLayout* v) {
                auto* abas = new QTabWidget(d);
                abas->setObjectName(QStringLiteral("pcPaginas"));
                abas->addTab(new QWidget, QStringLiteral("Dados"));
                if (certo)
                    abas->addTab(new QWidget, QStringLiteral("Observações"));
                v->addWidget(abas);
            });
        } },
    { "campos fora da coluna", "edtEndereco", "fora da coluna",
        [](bool certo) { return janela([certo](QDialog* d, QVBoxLayout* v) { duasLinhas(d, v, certo); }); } },
    { "linhas sem um passo", "edtTelefone", "passo",
        [](bool certo) {
            return janela([certo](QDialog* d, QVBoxLayout* v) {
                auto* g = new QGridLayout;
                const char* nomes[] = { "edtNome", "edtCelular", "edtTelefone" };
                for (int i = 0; i < 3; ++i) {
                    QLineEdit* e = caixa(d, nomes[i]);
                    // `mid(3)` drops the "edt" prefix: "edtCelular" gives the label "Celular".
                    g->addWidget(rotulo(d, QString::fromLatin1(nomes[i]).mid(3), e), i, 0, Qt::AlignVCenter);
                    g->addWidget(e, i, 1);
                }
                // Row 2 holds edtTelefone. Making that row alone taller moves its box down, so the
                // step from the second box to the third differs from the step before it.
                if (!certo)
                    g->setRowMinimumHeight(2, 44);
                g->setColumnStretch(2, 1);
                v->addLayout(g);
            });
        } },
    { "janela sem botão que a feche", "frmCaso", "não tem botão que a feche",
        [](bool certo) {
            // Here `certo` goes to `janela` as `fecha`: the contents are the same and the footer
            // reads "&Fecha" or "&Grava". The fault names the dialog itself, hence frmCaso.
            return janela([](QDialog* d, QVBoxLayout* v) { v->addWidget(caixa(d, "edtNome")); }, certo);
        } },
};

TEST(RegrasDeArranjo, CadaRegraNomeiaOWidgetComAFalhaESeCalaQuandoEleEstaCerto)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const bool certo : { false, true }) {
            std::unique_ptr<QDialog> d = c.monta(certo);
            d->show();
            // The rules measure laid-out widgets, and handling one round of events can post more,
            // such as layout requests, so a few rounds run first.
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            QStringList falhas;
            // Both moments add to one list, so a case need not say at which of them its rule runs.
            galeria::aplica(galeria::Quando::Janela, d.get(), falhas);
            galeria::aplica(galeria::Quando::Vista, d.get(), falhas);
            // The quotes are part of the search, so a longer name that merely contains this one
            // does not match.
            const QString nome = QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.widget));
            bool achou = false;
            // Name and fault text must meet in the same message; two messages with one each do not
            // count.
            for (const QString& f : falhas)
                achou = achou || (f.contains(nome) && f.contains(QString::fromUtf8(c.falha)));
            // With `certo` false the fault must be found, with `certo` true it must not. Other
            // faults in the list do not fail the case, but a failure prints them all.
            EXPECT_EQ(achou, !certo) << (certo ? "acusou a janela certa" : "não viu a falha") << ":\n  "
                                     << falhas.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

} // namespace
