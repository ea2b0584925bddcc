/*
 * Offers two listings of professionals and turns the chosen one into a print list. The plain
 * listing comes ready from a callback given at construction, while the one by city is queried
 * here, each row carrying its city's heading. The radio buttons drive the city filter, which is
 * reset whenever the plain listing is chosen. Confirming passes the built list to the second
 * callback and leaves the dialog open for another printout.
 */
#include "catalogues/screens/RelMedicos.h"

#include "admin/screens/TelasEmpresa.h"
#include "catalogues/MedicosRegras.h"
#include "core/DMBase.h"
#include "core/Enderecos.h"
#include "core/screens/Formulario.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmRelMedicos::TfrmRelMedicos(
    TDMBase& dm, std::function<Lista()> listaDoCadastro, std::function<void(const Lista&)> imprime, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_listaDoCadastro(std::move(listaDoCadastro))
    , m_imprime(std::move(imprime))
{
    setObjectName(QStringLiteral("frmRelMedicos"));
    setWindowTitle(QStringLiteral("Listagem de Profissionais"));
    auto* l = new QVBoxLayout(this);
    auto* gbTipo = new QGroupBox(QStringLiteral("Tipo de Relatório"), this);
    auto* lt = new QVBoxLayout(gbTipo);
    rbListagem = new QRadioButton(QStringLiteral("Listagem"), gbTipo);
    rbListagem->setObjectName(QStringLiteral("rbListagem"));
    rbCidade = new QRadioButton(QStringLiteral("Agrupado por Cidade"), gbTipo);
    rbCidade->setObjectName(QStringLiteral("rbCidade"));
    lt->addWidget(rbListagem);
    lt->addWidget(rbCidade);
    l->addWidget(gbTipo);

    gbCidade = new QGroupBox(QStringLiteral("Filtro de Cidade"), this);
    gbCidade->setObjectName(QStringLiteral("gbCidade"));
    auto* area = new QWidget(gbCidade);
    auto* lc = new QVBoxLayout(gbCidade);
    lc->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 1);
    cbEstado = f.options({ .name = "cbEstado", .label = "Estado" }, zk::grid::Option::texts(Enderecos::estados()));
    zk::grid::LookupBox* cidade = f.cidade(
        { .name = "edtCidade", .label = "Cidade" }, QStringLiteral("bbCidade"), QStringLiteral("lCidade"),
        [this](const QString& uf) {
            // Only a positive id goes back to the lookup as text; any other result gives an empty
            // string.
            const int id = TelasEmpresa::escolheCidade(m_dm, uf, this);
            return id > 0 ? QString::number(id) : QString();
        },
        cbEstado, true);
    // Only the code editor is kept, since its text is what monta reads and tipoMudou resets.
    edtCidade = cidade->code();
    l->addWidget(gbCidade);

    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    l->addLayout(botoes);

    rbListagem->setChecked(true);
    // Called by hand because the button was checked before the connection existed. It leaves the
    // filter disabled and the city code at "0".
    tipoMudou();
    // One connection covers both buttons: they share a parent and exclude each other, so choosing
    // either one toggles this one.
    connect(rbListagem, &QRadioButton::toggled, this, &TfrmRelMedicos::tipoMudou);
    connect(bbConfirma, &QPushButton::clicked, this, [this] { m_imprime(monta()); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRelMedicos::tipoMudou()
{
    const bool porCidade = rbCidade->isChecked();
    gbCidade->setEnabled(porCidade);
    if (!porCidade) {
        // A later listing by city lists every city again.
        cbEstado->setCurrentIndex(-1);
        edtCidade->setText(QStringLiteral("0"));
        // setText does not emit editingFinished, so the signal is raised here for whoever follows
        // the code through it.
        edtCidade->editingFinished();
        // The name label is cleared last, so nothing written to it in answer to the signal above
        // remains.
        if (auto* rotulo = findChild<QLabel*>(QStringLiteral("lCidade")))
            rotulo->clear();
    }
}

TfrmRelMedicos::Lista TfrmRelMedicos::monta()
{
    if (!rbCidade->isChecked())
        return m_listaDoCadastro();
    Lista l;
    l.tituloVisualizador = QStringLiteral("Listagem de Profissionais por Cidade");
    l.tituloRelatorio = QStringLiteral("LISTAGEM DE PROFISSIONAIS POR CIDADE");
    l.colunas = { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Telefone(s)"),
        QStringLiteral("Qualificação") };
    // The code is read as a number: "12" filters by city 12, while an empty or non-numeric text
    // gives 0, the same value tipoMudou sets to list every city.
    for (const auto& m : MedicosRegras::porCidade(m_dm.dbTolvane(), int(edtCidade->text().toDouble())))
        l.linhas.push_back({ QStringLiteral("Cidade: ") + m.cidade,
            { QString::number(m.idMedico), m.nome, m.telefone, m.qualificacao } });
    // Counts rows, not cities: five rows spread over two cities give "Total de Registros: 5".
    l.resumo = QStringLiteral("Total de Registros: %1").arg(l.linhas.size());
    return l;
}
