/*
 * Ties each name to a rule and to the parts of the view that the rule reads. The caller asks
 * secoes for a name's parts, fills them, as visaoComum does from a record's context, and hands the
 * view to valor. A part left unfilled keeps its defaults (empty text, invalid dates, false flags),
 * and the rules answer from those without any error.
 */
#include "core/Variantes.h"
#include "printing/VariaveisComuns.h"

#include <QHash>

#include <functional>

namespace VariaveisComuns {

namespace {

using Regra = std::function<QVariant(const Visao&, const QVariant& vazio)>;

struct Entrada {
    // Bit mask of Secao values. It must cover every field the rule reads: a part missing here is
    // not filled, and the name then prints from defaults.
    int secoes;
    Regra regra;
};

const QHash<QString, Entrada>& tabela()
{
    static const QHash<QString, Entrada> t = [] {
        QHash<QString, Entrada> m;
        const auto add = [&](const char* nome, int secoes, Regra r) {
            m.insert(QString::fromUtf8(nome), { secoes, std::move(r) });
        };
        add("DescNomeFuncao", Pessoa, [](const Visao& v, const QVariant&) { return QVariant(v.funcao); });
        add("DescNomeSetor", Pessoa, [](const Visao& v, const QVariant&) { return QVariant(v.setor); });
        add("funcao_por_cargo", Pessoa, [](const Visao& v, const QVariant&) {
            return QVariant(v.cargo ? QStringLiteral("Cargo:") : QStringLiteral("Função:"));
        });
        add("Nome_Empresa", Clinica, [](const Visao& v, const QVariant&) { return QVariant(v.clinicaRazao); });
        // The hyphen is unconditional: "Rua A" and "Centro" give "Rua A-Centro", and an empty
        // district leaves "Rua A-".
        add("Endereco", Clinica, [](const Visao& v, const QVariant&) {
            return QVariant(v.clinicaEndereco + QLatin1Char('-') + v.clinicaBairro);
        });
        // A valid conclusion date is required even when the exam date is the one printed. With
        // exam 10/03 and conclusion 12/03, mostrarSempreDataConclusao prints 10/03 and its absence
        // 12/03; without a conclusion the answer is empty either way.
        add("Data_Exame_Conclusao", Exame, [](const Visao& v, const QVariant& vazio) {
            if (v.semDatasGrafico || !v.dataConclusao.isValid())
                return vazio;
            if (v.mostrarSempreDataConclusao)
                return v.dataExame.isValid() ? QVariant(v.dataExame) : vazio;
            return QVariant(v.dataConclusao);
        });
        add("MensagemAso", Exame, [](const Visao& v, const QVariant& vazio) {
            return v.mostrarMensagemAso ? QVariant(v.mensagemAso) : vazio;
        });
        return m;
    }();
    return t;
}

} // namespace

int secoes(const QString& nome)
{
    const auto it = tabela().constFind(nome);
    return it == tabela().cend() ? 0 : it->secoes;
}

// Only the date and message rules use `vazio`; the plain text rules return their text even when it
// is empty.
std::optional<QVariant> valor(const Visao& v, const QString& nome, const QVariant& vazio)
{
    const auto it = tabela().constFind(nome);
    if (it == tabela().cend())
        return std::nullopt;
    return it->regra(v, vazio);
}

const QStringList& nomes()
{
    static const QStringList n = [] {
        QStringList l = tabela().keys();
        l.sort();
        return l;
    }();
    return n;
}

} // namespace VariaveisComuns

namespace ImpressaoFicha {

VariaveisComuns::Visao visaoComum(const Contexto& ctx, int secoes)
{
    VariaveisComuns::Visao v;
    const auto campo = [](const Linha& l, const char* coluna) { return texto(l, QString::fromLatin1(coluna)); };
    const auto numero = [](const Linha& l, const char* coluna) { return inteiro(l, QString::fromLatin1(coluna)); };
    // The parts are independent bits: Pessoa | Exame (5) fills the person and the exam and leaves
    // the clinic at its defaults, while 0 reads nothing.
    if (secoes & VariaveisComuns::Pessoa) {
        v.funcao = campo(ctx.funcao, "DESCRICAO");
        v.setor = campo(ctx.setor, "DESCRICAO");
        const int cliente = numero(ctx.ficha, "ID_CLIENTE");
        v.cargo = Variantes::instalacao().ativa(V::V09, cliente) || Variantes::instalacao().ativa(V::V05, cliente);
    }
    if (secoes & VariaveisComuns::Clinica) {
        v.clinicaRazao = campo(ctx.clinica, "RAZAO_SOCIAL");
        v.clinicaEndereco = campo(ctx.clinica, "ENDERECO");
        v.clinicaBairro = campo(ctx.clinica, "BAIRRO");
    }
    if (secoes & VariaveisComuns::Exame) {
        const Linha& p = ctx.parametrosGerais;
        v.dataExame = data(ctx.ficha, QStringLiteral("DATA_EXAME"));
        v.dataConclusao = data(ctx.ficha, QStringLiteral("DATA_CONCLUSAO"));
        // Both parameters must agree: the flag at 1 hides the date only while the print type is
        // the text "1".
        v.semDatasGrafico
            = numero(p, "NAO_MOSTRAR_DATA_NO_ASO_GRAFICO") == 1 && campo(p, "ASO_TIPO_IMPRESSAO") == QLatin1String("1");
        v.mostrarSempreDataConclusao = numero(p, "MOSTRAR_SEMPRE_DATA_CONCLUSAO") == 1;
        v.mostrarMensagemAso = numero(p, "ASO_MENSAGEM_MOSTRAR") == 1;
        v.mensagemAso = campo(p, "ASO_MENSAGEM");
    }
    return v;
}

} // namespace ImpressaoFicha
