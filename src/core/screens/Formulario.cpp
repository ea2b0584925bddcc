#include "core/screens/Formulario.h"

#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/screens/CaixaMoeda.h"
#include "platform/common/Error.h"
#include "platform/data/TextCheck.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using zk::grid::Field;
using zk::grid::LookupBox;

namespace {
void mostraErro(const QString& texto)
{
    Dialogos::erro(texto);
}

QHash<QString, zk::data::TextColumn> colunasDe(zk::data::Connection& c, const QString& tabela)
{
    if (tabela.isEmpty())
        return {};
    try {
        return zk::data::textColumns(c, tabela);
    } catch (const zk::Error& e) {
        // The form still opens; the boxes take any length and the save names
        // a text too long.
        Dialogos::erro(e.message());
        return {};
    }
}
} // namespace

Formulario::Formulario(
    zk::grid::FieldBinder& binder, QWidget* area, zk::data::Connection& c, const QString& tabela, int pares)
    : FormBuilder(binder, area, pares, &mostraErro)
    , m_c(c)
{
    useColumns(colunasDe(c, tabela));
}

Formulario::Formulario(QWidget* area, zk::data::Connection& c, int pares)
    : FormBuilder(area, pares, &mostraErro)
    , m_c(c)
{
}

LookupBox* Formulario::cidade(const Field& f, const QString& botao, const QString& nome,
    std::function<QString(const QString& uf)> escolhe, QComboBox* estado, bool setaDireitaEscolhe)
{
    zk::data::Connection* c = &m_c;
    zk::grid::Lookup l;
    l.button = botao;
    l.description = nome;
    l.describe = [c](const QString& codigo) -> std::optional<QString> {
        const int id = codigo.toInt();
        // No city yet: nothing to name, nothing to refuse.
        if (id <= 0)
            return QString();
        return Enderecos::nomeCidade(*c, id);
    };
    if (escolhe)
        l.pick = [c, escolhe, estado]() -> QString {
            const QString id = escolhe(estado ? estado->currentText() : QString());
            if (id.toInt() <= 0)
                return QString();
            estadoDaCidade(*c, estado, id.toInt());
            return id;
        };
    l.unknown = QStringLiteral("Cidade não cadastrada");
    l.rightArrowPicks = setaDireitaEscolhe;
    return lookup(f, std::move(l));
}

void Formulario::estadoDaCidade(zk::data::Connection& c, QComboBox* estado, int idCidade)
{
    if (!estado)
        return;
    const QString uf = Enderecos::estadoCidade(c, idCidade);
    const int i = uf.isEmpty() ? -1 : estado->findText(uf);
    if (i >= 0 && i != estado->currentIndex())
        estado->setCurrentIndex(i);
}

CaixaMoeda* Formulario::moeda(const Field& f, bool aceitaNegativo)
{
    auto* m = new CaixaMoeda(area());
    m->setObjectName(f.name);
    m->aceitaNegativo(aceitaNegativo);
    m->setFixedWidth(widthFor(m, 20, true));
    if (bound() && !f.column.isEmpty())
        binder().bind(m, f.column,
            { [](const QVariant& v) {
                 return v.isNull() || !v.isValid() ? QString() : Moeda::fromDouble(v.toDouble()).toTexto();
             },
                [m](const QString& t) {
                    if (t.trimmed().isEmpty())
                        return QVariant(QMetaType(QMetaType::Double));
                    const std::optional<Moeda> v = m->valor();
                    return v ? QVariant(v->toDouble()) : QVariant();
                } });
    add(m, f.label, f.span);
    return m;
}

void Formulario::focaCampo(QWidget* campo)
{
    if (!campo)
        return;
    // The field may sit on another page of the window's tabs.
    for (QWidget* w = campo; w; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (abas->indexOf(w) >= 0)
                abas->setCurrentWidget(w);
    campo->setFocus();
}

Formulario::BlocoEndereco Formulario::endereco(const Endereco& e)
{
    BlocoEndereco b;
    const auto existe = [](const Field& f) { return !f.name.isEmpty(); };
    if (existe(e.cep)) {
        // The postcode box and its button share one cell.
        auto* w = new QWidget(area());
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        b.cep = new QLineEdit(w);
        b.cep->setObjectName(e.cep.name);
        zk::grid::digitsEntry(b.cep, 8);
        b.cep->setFixedWidth(widthFor(b.cep, 8, true));
        b.buscaCep = new QToolButton(w);
        b.buscaCep->setObjectName(e.botaoCep);
        b.buscaCep->setText(QStringLiteral("..."));
        b.buscaCep->setToolTip(QStringLiteral("Busca CEP"));
        h->addWidget(b.cep);
        h->addWidget(b.buscaCep);
        h->addStretch(1);
        if (bound() && !e.cep.column.isEmpty())
            binder().bind(b.cep, e.cep.column);
        add(w, e.cep.label, e.cep.span, b.cep);
    }
    if (existe(e.logradouro))
        b.logradouro = text(e.logradouro);
    if (existe(e.numero))
        b.numero = text(e.numero);
    if (existe(e.complemento))
        b.complemento = text(e.complemento);
    if (existe(e.bairro))
        b.bairro = text(e.bairro);
    if (existe(e.estado)) {
        QStringList ufs = Enderecos::estados();
        if (e.estadoEmBranco)
            ufs.prepend(QString());
        b.estado = options(e.estado, zk::grid::Option::texts(ufs));
    }
    if (existe(e.cidade))
        b.cidade = cidade(e.cidade, e.botaoCidade, e.nomeCidade, e.escolheCidade, b.estado, e.setaDireitaEscolheCidade);
    if (existe(e.nomeCidadeTexto))
        b.nomeCidadeTexto = text(e.nomeCidadeTexto);
    b.juntaBairro = e.juntaBairro;
    if (b.buscaCep) {
        zk::data::Connection* c = &m_c;
        QObject::connect(b.buscaCep, &QToolButton::clicked, b.buscaCep, [c, b] { buscaCep(*c, b); });
        // The button follows the record's editing, as the box does.
        zk::grid::enabledWhileEditable(b.cep, b.buscaCep);
    }
    return b;
}

bool Formulario::buscaCep(zk::data::Connection& c, const BlocoEndereco& b)
{
    if (!b.cep || b.cep->isReadOnly())
        return false;
    const QString cep = b.cep->text().trimmed();
    if (cep.isEmpty())
        return false;
    const QList<zk::net::Endereco> achados = Enderecos::busca(cep);
    if (achados.isEmpty()) {
        Dialogos::informacao(QStringLiteral("CEP não localizado."));
        b.cep->setFocus();
        return false;
    }
    Enderecos::Limites l;
    l.logradouro = b.logradouro ? b.logradouro->maxLength() : 0;
    l.temComplemento = b.complemento != nullptr;
    l.complemento = b.complemento ? b.complemento->maxLength() : 0;
    l.bairro = b.bairro ? b.bairro->maxLength() : 0;
    Enderecos::Preenchimento p;
    try {
        // Each answer overwrites the previous one, so the last address wins.
        p = Enderecos::preenche(c, achados.last(), l);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    b.cep->setText(p.cep);
    if (b.logradouro) {
        QString logradouro = p.logradouro;
        if (!b.bairro && !b.juntaBairro.isEmpty() && !p.bairro.isEmpty())
            logradouro += b.juntaBairro + p.bairro;
        b.logradouro->setText(logradouro);
    }
    if (b.complemento)
        b.complemento->setText(p.complemento);
    if (b.bairro)
        b.bairro->setText(p.bairro);
    if (b.estado && b.estado->findText(p.uf) >= 0)
        b.estado->setCurrentIndex(b.estado->findText(p.uf));
    if (b.cidade && p.cidade > 0) {
        b.cidade->code()->setText(QString::number(p.cidade));
        b.cidade->refresh(false);
    }
    if (b.nomeCidadeTexto) {
        std::optional<QString> nome;
        if (p.cidade > 0) {
            try {
                nome = Enderecos::nomeCidade(c, p.cidade);
            } catch (const zk::Error& e) {
                Dialogos::erro(e.message());
            }
        }
        b.nomeCidadeTexto->setText(nome.value_or(achados.last().municipio));
    }
    if (b.numero)
        b.numero->setFocus();
    return true;
}
