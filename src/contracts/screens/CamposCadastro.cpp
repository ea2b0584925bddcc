#include "contracts/screens/CamposCadastro.h"

#include "contracts/ClientesAvulsos.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "registry/clients/ClienteVinculos.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QComboBox>
#include <QLineEdit>

namespace CamposCadastro {

zk::grid::LookupBox* endereco(Formulario& f, TDMBase& dm, QWidget* dono, bool ruaLarga)
{
    using zk::grid::Case;
    Formulario::BlocoEndereco b = f.endereco({
        .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeEndereco",
            .column = "ENDERECO",
            .label = "Endereço",
            .letters = Case::Upper,
            .span = ruaLarga ? 2 : 1 },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .letters = Case::Upper },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .escolheCidade
        = [&dm, dono](const QString& uf) { return QString::number(TfrmCidadesCad::escolhe(dm, uf, dono)); },
        .setaDireitaEscolheCidade = true,
    });
    return b.cidade;
}

QLineEdit* documento(Formulario& f, const QString& rotulo, std::function<bool()> editando)
{
    QLineEdit* e = f.text(
        { .name = "dbeCNPJ", .column = "CNPJ_CPF", .label = rotulo, .length = 18, .letters = zk::grid::Case::Upper });
    QObject::connect(e, &QLineEdit::editingFinished, e, [e, editando = std::move(editando)] {
        if (!editando() || e->text().trimmed().isEmpty())
            return;
        try {
            ClientesAvulsos::validaDocumento(e->text());
        } catch (const zk::ValidationError& x) {
            // A half-typed number (neither a CPF's length nor a CNPJ's)
            // keeps the focus without a message.
            const int n = Geral::NormalizaCNPJ(e->text()).size();
            if (n == 11 || n == 14)
                Dialogos::erro(x.message());
            e->setFocus();
        }
    });
    return e;
}

void preencheMedicos(QComboBox* cb, zk::data::Connection& c, int id)
{
    QList<ClienteVinculos::Medico> ms;
    Dialogos::protege([&] { ms = ClienteVinculos::medicosDisponiveis(c, true); });
    const QSignalBlocker b(cb);
    cb->clear();
    // An empty first choice: a client without a coordinator (0, or one no
    // longer listed) shows none, and a save of other changes does not make
    // the first physician of the list its coordinator.
    cb->addItem(QString(), 0);
    for (const auto& m : std::as_const(ms))
        cb->addItem(m.nome, m.id);
    const int i = id > 0 ? cb->findData(id) : -1;
    cb->setCurrentIndex(i > 0 ? i : 0);
}

} // namespace CamposCadastro
