/*
 * Lets the operator pick one code from a short list in a modal dialog. The sector, function and
 * cost centre pickers read their options from the database and hand them to escolheOpcao, which
 * turns them into texts, has escolheIndice show them and maps the chosen row back to a code. The
 * category picker goes through RegistryScreen instead. Row position is the only link between a
 * text and its code.
 */
#include "registry/employees/screens/SeletoresEmpregado.h"

#include "core/DMBase.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesESocial.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace SeletoresEmpregado {

namespace {

// Index of the chosen entry, -1 when closed without a choice.
int escolheIndice(const QString& titulo, const QString& legenda, const QStringList& textos, QWidget* parent)
{
    QDialog d(parent);
    d.setObjectName(QStringLiteral("frmSeletorEmpregado"));
    d.setWindowTitle(titulo);
    auto* l = new QVBoxLayout(&d);
    if (!legenda.isEmpty())
        l->addWidget(new QLabel(legenda, &d));
    auto* procura = new QLineEdit(&d);
    procura->setObjectName(QStringLiteral("edtProcura"));
    procura->setPlaceholderText(QStringLiteral("Texto a procurar:"));
    l->addWidget(procura);
    auto* lista = new QListWidget(&d);
    lista->setObjectName(QStringLiteral("lbOpcoes"));
    lista->addItems(textos);
    // The first row starts as current, so confirming at once takes it. An empty list has no
    // current item, and confirming it gives -1.
    if (lista->count() > 0)
        lista->setCurrentRow(0);
    l->addWidget(lista);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    b->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Seleção"));
    l->addWidget(b);
    QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(lista, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    // Rows are hidden, not removed, so a row number still indexes the caller's list: with "8 -
    // Solda" at row 1, typing "sol" may hide row 0, but the choice still returns 1. Clearing the
    // box shows all rows again.
    QObject::connect(procura, &QLineEdit::textChanged, &d, [lista](const QString& t) {
        for (int i = 0; i < lista->count(); ++i) {
            const bool ok = Empregados::comecaSemAcento(lista->item(i)->text(), t)
                || lista->item(i)->text().contains(t, Qt::CaseInsensitive);
            lista->item(i)->setHidden(!ok);
        }
        // When nothing matches, the current row stays on a hidden item, which the check after
        // exec() refuses.
        for (int i = 0; i < lista->count(); ++i)
            if (!lista->item(i)->isHidden()) {
                lista->setCurrentRow(i);
                break;
            }
    });
    if (d.exec() != QDialog::Accepted || !lista->currentItem() || lista->currentItem()->isHidden())
        return -1;
    return lista->currentRow();
}

} // namespace

int escolheOpcao(
    const QString& titulo, const QString& legenda, const QVector<Empregados::Opcao>& opcoes, QWidget* parent)
{
    QStringList t;
    for (const auto& o : opcoes)
        t << QStringLiteral("%1 - %2").arg(o.codigo).arg(o.descricao);
    const int i = escolheIndice(titulo, legenda, t, parent);
    // The texts were built in the order of the options, so row i is opcoes[i]. Since 0 means no
    // choice, options need other codes.
    return i < 0 ? 0 : opcoes[i].codigo;
}

int escolheSetor(TDMBase& dm, int idCliente, QWidget* parent)
{
    // The options are read before the dialog is built, so a database failure reaches the caller
    // without a window having shown.
    return escolheOpcao(
        QStringLiteral("Setores do Cliente"), QString(), Empregados::setoresCliente(dm.dbTolvane(), idCliente), parent);
}

int escolheFuncao(TDMBase& dm, int idCliente, QWidget* parent)
{
    return escolheOpcao(
        QStringLiteral("Funções do Cliente"), QString(), Empregados::funcoesCliente(dm.dbTolvane(), idCliente), parent);
}

int escolheCentroCusto(TDMBase& dm, int idCliente, QWidget* parent)
{
    return escolheOpcao(QStringLiteral("Centros de Custos do Cliente"), QString(),
        Empregados::centrosCustoCliente(dm.dbTolvane(), idCliente), parent);
}

QString escolheCategoria(TDMBase&, QWidget* parent)
{
    // The table-01 picker, searched by code or description.
    return RegistryScreen::escolhe(Chaves::CategoriasTrabalhador, parent).value_or(QString()).trimmed();
}

} // namespace SeletoresEmpregado
