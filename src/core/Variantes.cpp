#include "core/Variantes.h"

#include "core/Instalacao.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kLetra = QStringLiteral("VarianteInstalacao");
const QString kLista = QStringLiteral("VariantesInstalacao");

struct Chave {
    const char* nome;
    V v;
};

const Chave kLetras[]
    = { { "VARIANTE_A", V::A }, { "VARIANTE_B", V::B }, { "VARIANTE_C", V::C }, { "VARIANTE_D", V::D },
          { "VARIANTE_E", V::E }, { "VARIANTE_F", V::F }, { "VARIANTE_G", V::G }, { "VARIANTE_H", V::H },
          { "VARIANTE_I", V::I }, { "VARIANTE_J", V::J }, { "VARIANTE_K", V::K }, { "VARIANTE_L", V::L },
          { "VARIANTE_M", V::M }, { "VARIANTE_N", V::N }, { "VARIANTE_O", V::O }, { "VARIANTE_P", V::P },
          { "VARIANTE_Q", V::Q }, { "VARIANTE_R", V::R }, { "VARIANTE_S", V::S }, { "VARIANTE_T", V::T },
          { "VARIANTE_U", V::U }, { "VARIANTE_W", V::W }, { "VARIANTE_X", V::X }, { "VARIANTE_Y", V::Y },
          { "VarianteAzul", V::Azul }, { "VarianteVerde", V::Verde }, { "VarianteOcre", V::Ocre },
          { "VarianteLilas", V::Lilas } };

// The letters that stand for a numbered variant, for every client.
const Chave kAliases[] = { { "VARIANTE_A", V::V32 }, { "VARIANTE_B", V::V23 }, { "VARIANTE_C", V::V33 },
    { "VARIANTE_D", V::V31 }, { "VARIANTE_E", V::V08 }, { "VARIANTE_G", V::V10 }, { "VARIANTE_H", V::V30 },
    { "VARIANTE_I", V::V07 }, { "VARIANTE_N", V::V27 }, { "VARIANTE_O", V::V27 }, { "VARIANTE_W", V::V34 } };

const Chave kChaves[] = { { "VARIANTE_CORTESIA", V::Cortesia }, { "VARIANTE_FATURAR_GUIA", V::FaturarGuia },
    { "VARIANTE_FATURAR_EXCETO", V::FaturarExceto }, { "VARIANTE_FAT_ESPECIFICO", V::FatEspecifico },
    { "VarianteDataF4", V::DataF4 }, { "VarianteCabecalhoSemSetor", V::CabecalhoSemSetor },
    { "VarianteCabecalhoComAdmissao", V::CabecalhoComAdmissao },
    { "VarianteEmpregadoDoClienteSelecionado", V::EmpregadoDoClienteSelecionado },
    { "VariantePesquisaQualquerParte", V::PesquisaQualquerParte },
    { "VarianteOpcoesExamesCliente", V::OpcoesExamesCliente },
    { "VarianteOcultaContatoCliente", V::OcultaContatoCliente }, { "VarianteMostrarSetorNoAso", V::MostrarSetorNoAso },
    { "VarianteSemMedicoExaminador", V::SemMedicoExaminador }, { "VarianteOperadoresPadrao", V::OperadoresPadrao },
    { "GrupoAcidenteSemMecanico", V::GrupoAcidenteSemMecanico },
    { "BuscaClienteQualquerParte", V::BuscaClienteQualquerParte } };

// The settings that go with a variant, kept as texts.
const char* const kValores[] = { "Variante15Locais", "AgenteErgonomicoVarianteX", "ClienteVarianteFaturamento",
    "ClientesExameBetaHCG", "IdClienteOcultoSeletor" };

bool ligada(const QString& texto)
{
    const QString s = texto.trimmed().toLower();
    return s == u"1" || s == u"s" || s == u"true" || s == u"sim";
}

// "Variante07" -> 7; 0 for anything else (the code has two digits).
int numero(const QString& codigo)
{
    static const QRegularExpression re(QStringLiteral("^VARIANTE(\\d\\d)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(codigo.trimmed());
    if (!m.hasMatch())
        return 0;
    const int n = m.captured(1).toInt();
    return n >= 1 && n <= 36 ? n : 0;
}

Variantes& atual()
{
    static Variantes v;
    return v;
}

} // namespace

bool Variantes::ativa(V v) const
{
    return m_ativas.contains(static_cast<int>(v));
}

bool Variantes::ativa(V v, int idCliente) const
{
    const auto i = m_ativas.constFind(static_cast<int>(v));
    if (i == m_ativas.constEnd())
        return false;
    return !m_vinculadas.contains(i.key()) || i.value().contains(QString::number(idCliente));
}

QString Variantes::letra() const
{
    for (const Chave& c : kLetras)
        if (static_cast<int>(c.v) == m_letra)
            return QLatin1String(c.nome);
    return QString();
}

int Variantes::inteiro(const QString& chave, int padrao) const
{
    bool ok = false;
    const int v = m_valores.value(chave).trimmed().toInt(&ok);
    return ok ? v : padrao;
}

QString Variantes::locaisVariante15() const
{
    QString t = m_valores.value(QStringLiteral("Variante15Locais"));
    t.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return t;
}

int Variantes::agenteErgonomicoVarianteX() const
{
    return inteiro(QStringLiteral("AgenteErgonomicoVarianteX"), 29);
}

int Variantes::clienteVarianteFaturamento() const
{
    return inteiro(QStringLiteral("ClienteVarianteFaturamento"), 0);
}

QList<int> Variantes::clientesExameBetaHCG() const
{
    QList<int> r;
    for (const QString& p :
        m_valores.value(QStringLiteral("ClientesExameBetaHCG")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = p.trimmed().toInt(&ok);
        if (ok && id > 0)
            r << id;
    }
    return r;
}

int Variantes::idClienteOcultoSeletor() const
{
    return inteiro(QStringLiteral("IdClienteOcultoSeletor"), 0);
}

V Variantes::numerada(int n)
{
    Q_ASSERT(n >= 1 && n <= 36);
    return static_cast<V>(static_cast<int>(V::V01) + n - 1);
}

const QList<QString>& Variantes::chaves()
{
    static const QList<QString> k = [] {
        QList<QString> r { kLetra, kLista };
        for (const Chave& c : kChaves)
            r << QLatin1String(c.nome);
        for (const char* v : kValores)
            r << QLatin1String(v);
        return r;
    }();
    return k;
}

Variantes Variantes::deTextos(const QMap<QString, QString>& textos)
{
    Variantes r;
    const QString letra = textos.value(kLetra).trimmed();
    for (const Chave& c : kLetras)
        if (letra.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) {
            r.m_letra = static_cast<int>(c.v);
            r.m_ativas.insert(r.m_letra, {});
        }
    for (const Chave& c : kAliases)
        if (letra.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            r.m_ativas.insert(static_cast<int>(c.v), {});

    static const QRegularExpression separador(QStringLiteral("[,;\\s]+"));
    for (const QString& entrada : textos.value(kLista).split(separador, Qt::SkipEmptyParts)) {
        const int dois = entrada.indexOf(QLatin1Char(':'));
        const int n = numero(entrada.left(dois < 0 ? entrada.size() : dois));
        if (n == 0)
            continue;
        const int chave = static_cast<int>(numerada(n));
        // The letter's variant and an earlier entry of the code decide first.
        if (r.m_ativas.contains(chave))
            continue;
        QStringList ids;
        if (dois >= 0) {
            // The ids as typed: "012" is not client 12.
            for (const QString& id : entrada.mid(dois + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts))
                ids << id.trimmed();
            r.m_vinculadas.insert(chave);
        }
        r.m_ativas.insert(chave, ids);
    }

    for (const Chave& c : kChaves)
        if (ligada(textos.value(QLatin1String(c.nome))))
            r.m_ativas.insert(static_cast<int>(c.v), {});
    for (const char* v : kValores)
        if (const QString t = textos.value(QLatin1String(v)); !t.trimmed().isEmpty())
            r.m_valores.insert(QLatin1String(v), t);
    return r;
}

Variantes Variantes::deTextos(const QString& varianteInstalacao, const QString& variantesInstalacao)
{
    return deTextos(QMap<QString, QString> { { kLetra, varianteInstalacao }, { kLista, variantesInstalacao } });
}

const Variantes& Variantes::instalacao()
{
    return atual();
}

void Variantes::define(const Variantes& v)
{
    atual() = v;
}

void Variantes::carrega()
{
    QMap<QString, QString> textos;
    for (const QString& k : chaves())
        textos.insert(k, Instalacao::valor(k, QString()));
    define(deTextos(textos));
}
