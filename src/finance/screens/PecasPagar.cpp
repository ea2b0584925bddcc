#include "finance/screens/PecasPagar.h"

#include "core/DMBase.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesFinanceiro.h"
#include "platform/grid/FormBuilder.h"

namespace PecasPagar {

zk::grid::LookupBox* cadastro(zk::grid::FormBuilder& f, TDMBase& dm, QWidget* pai, Pagar::Cadastro qual,
    const QString& nome, const QString& rotulo, const QString& desconhecido, std::function<bool()> podeEscolher,
    int span)
{
    const Telas::Chave<Telas::Nada, int>* chave = &Chaves::Contas;
    switch (qual) {
    case Pagar::Cadastro::Fornecedor:
        chave = &Chaves::Fornecedores;
        break;
    case Pagar::Cadastro::Historico:
        chave = &Chaves::Historicos;
        break;
    case Pagar::Cadastro::CentroCusto:
        chave = &Chaves::CentrosCusto;
        break;
    case Pagar::Cadastro::Conta:
        break;
    }
    const bool recusa = !desconhecido.isEmpty();
    zk::grid::Field campo;
    campo.name = QStringLiteral("edt") + nome;
    campo.label = rotulo;
    campo.length = 9;
    campo.span = rotulo.isEmpty() ? 1 : span;
    zk::grid::Lookup l;
    l.button = QStringLiteral("bb") + nome;
    l.description = QStringLiteral("l") + nome;
    l.describe = [&dm, qual, recusa](const QString& codigo) -> std::optional<QString> {
        if (codigo.toInt() <= 0)
            return QString();
        const auto d = Pagar::descricao(dm.dbTolvane(), dm.sessao().IdEmpresaSel, qual, codigo.toInt());
        return recusa ? d : d.value_or(QString());
    };
    l.pick = [pai, chave, podeEscolher] {
        if (podeEscolher && !podeEscolher())
            return QString();
        const auto id = RegistryScreen::escolhe(*chave, pai);
        return id && *id > 0 ? QString::number(*id) : QString();
    };
    l.unknown = desconhecido;
    l.rightArrowPicks = true;
    return f.lookup(campo, l);
}

} // namespace PecasPagar
