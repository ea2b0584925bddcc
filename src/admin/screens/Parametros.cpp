#include "admin/screens/Parametros.h"

#include "admin/screens/ExamesPadraoPagina.h"
#include "admin/screens/LayoutsPreview.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/Geral2Imagens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <memory>

using namespace ParametrosRegras;

namespace {
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

enum class Tipo { Check, Texto, Numero, Memo, Opcoes, Data, Senha, Cidade };

// One bound field: its page, row ('P' PARAMETROS, 'G' PARAMETROS_GERAIS,
// 'A' anamnesis answers, or a layout's letter), column, kind and caption.
struct Def {
    const char* principal;
    const char* aba;
    char linha;
    const char* coluna;
    Tipo tipo;
    const char* legenda;
    const char* opcoes = nullptr; // "v=texto|v=texto" or the text's length for Texto
};

// clang-format off
const Def Campos[] = {
    {"Principal", "Configurações", 'P', "EMAIL_REMETENTE", Tipo::Texto, "Endereço", "100"},
    {"Principal", "Configurações", 'P', "TIPO_EXPORTACAO_EMAIL", Tipo::Opcoes, "Exportar relatório em:", "0=PDF (Acrobat Reader)|1=RTF (Microsoft Word)"},
    {"Principal", "Configurações", 'P', "EMAIL_TEXTO_PADRAO", Tipo::Memo, "Mensagem Padrão"},
    {"Principal", "Configurações", 'P', "OBJETICO_TEXTO_PADRAO_LTCAT", Tipo::Memo, "Objetivo (Texto padrão LTCAT)"},
    {"Principal", "Configurações", 'G', "PPRA_RESPONSAVEIS", Tipo::Memo, "Responsável(eis) pela elaboração do PPRA"},
    {"Principal", "Opções do Usuário (1)", 'P', "MOSTRAR_TODOS_EMPREGADOS", Tipo::Check, "Procurar empregados em todos os clientes"},
    {"Principal", "Opções do Usuário (1)", 'P', "MOSTRA_DICAS", Tipo::Check, "Mostrar dicas no Início do Aplicativo."},
    {"Principal", "Opções do Usuário (1)", 'P', "REPETIR_VALORES_FICHA_MEDICA", Tipo::Check, "Repetir dados da ultima ficha médica na nova."},
    {"Principal", "Opções do Usuário (1)", 'P', "IMPRIMIR_FICHA_MEDICA", Tipo::Check, "Imprimir a Ficha Médica no final da gravação."},
    {"Principal", "Opções do Usuário (1)", 'P', "IMPRIMIR_ASO", Tipo::Check, "Imprimir o ASO no final da gravação."},
    {"Principal", "Opções do Usuário (1)", 'P', "FILTRAR_EXAMES_DO_AGENDAMENTO", Tipo::Opcoes, "Ao chamar o cadastro de exames do Agendamento:", "N=Não filtrar exames|P=Filtrar exames tipo PCMSO|E=Filtrar exames tipo EVENTUAIS (Complementares)"},
    {"Principal", "Opções do Usuário (1)", 'P', "ESTADO_PADRAO", Tipo::Opcoes, "Estado", "=|AC=AC|AL=AL|AM=AM|AP=AP|BA=BA|CE=CE|DF=DF|ES=ES|GO=GO|MA=MA|MG=MG|MS=MS|MT=MT|PA=PA|PB=PB|PE=PE|PI=PI|PR=PR|RJ=RJ|RN=RN|RO=RO|RR=RR|RS=RS|SC=SC|SE=SE|SP=SP|TO=TO"},
    {"Principal", "Opções do Usuário (1)", 'P', "CIDADE_PADRAO", Tipo::Cidade, "Cidade"},
    {"Principal", "Opções do Usuário (1)", 'P', "MOSTRAR_AVISO_DE_ENVIO", Tipo::Check, "Mostrar aviso de documentos entregues - A Vencer"},
    {"Principal", "Opções do Usuário (1)", 'P', "USAR_CID", Tipo::Check, "Trabalhar usando o CID10"},
    {"Principal", "Opções do Usuário (1)", 'P', "MOSTRAR_AVISO_COMPROMI_DO_DIA", Tipo::Check, "Mostrar Aviso Organizer - Compromissos de Hoje"},
    {"Principal", "Opções do Usuário (1)", 'P', "IMPRIMIR_CABECALHO_FICHA", Tipo::Check, "Imprimir o Cabeçalho da Ficha Médica no final da gravação."},
    {"Principal", "Opções do Usuário (1)", 'P', "CABECALHO_EM_BRANCO", Tipo::Check, "Considerar cabecalho da ficha medica em branco"},
    {"Principal", "Opções do Usuário (1)", 'P', "PERIODICIDADE_EXAME_CLINICO", Tipo::Opcoes, "Periodicidade do Exame Clínico", "P=Por faixa etária|A=Anual|S=Semestral|T=Trimestral|B=Bianual"},
    {"Principal", "Opções do Usuário (1)", 'P', "IMPRIMIR_PPP", Tipo::Check, "Imprimir o PPP no final da gravação"},
    {"Principal", "Opções do Usuário (1)", 'P', "IMPRIMIR_FICHA_EPI", Tipo::Check, "Imprimir a FICHA DE EPI no final da gravação."},
    {"Principal", "Opções do Usuário (1)", 'P', "IMPRIMIR_ORDEM_SERVICO", Tipo::Check, "Imprimir a ORDEM DE SERVIÇO no final da gravação."},
    {"Principal", "Opções do Usuário (2)", 'P', "CAD_EMP_ALTERA_FICHA", Tipo::Opcoes, "Usar duplo click em Cadastro de Empregados para:", "0=Alterar Dados|1=Acessar Ficha Médica"},
    {"Principal", "Opções do Usuário (2)", 'P', "DEMITIDO_FICHA_CANCELA_DEMISSAO", Tipo::Opcoes, "Usar duplo click em Demitidos para:", "0=Cancelar Demissão|1=Alterar Ficha Médica"},
    {"Principal", "Opções do Usuário (2)", 'P', "MOSTRAR_LOGOTIPO_NO_ASO", Tipo::Check, "Mostrar LOGOTIPO no ASO"},
    {"Principal", "Opções do Usuário (2)", 'P', "MOSTRAR_LOGOTIPO_FICHA_MEDICA", Tipo::Check, "Mostrar LOGOTIPO na FICHA MÉDICA"},
    {"Principal", "Opções do Usuário (2)", 'P', "MOSTRAR_LOGOTIPO_OUTROS_REL", Tipo::Check, "Mostrar LOGOTIPO nos OUTROS RELATÓRIOS"},
    {"Principal", "Opções do Usuário (2)", 'P', "MOSTRAR_LOGOTIPO_CLIENTE_PCMSO", Tipo::Check, "Mostrar o TIMBRE no PCMSO"},
    {"Principal", "Opções do Usuário (2)", 'P', "MOSTRAR_LOGOTIPO_CLIENTE_PPRA", Tipo::Check, "Mostrar o TIMBRE no PPRA"},
    {"Principal", "Opções do Usuário (2)", 'P', "CAD_EMPREG_PROC_NUM_POR_PASTA", Tipo::Check, "No cad. empregado procurar por pasta quando inserir numero"},
    {"Principal", "Opções do Usuário (2)", 'P', "VISUALIZAR_O_ASO_MATRICIAL", Tipo::Check, "Visualizar o Aso Matricial Padrão"},
    {"Principal", "Opções do Usuário (2)", 'P', "VISUALIZAR_O_ASO_GRAFICO", Tipo::Check, "Visualizar o Aso modo Gráfico no final da gravação."},
    {"Principal", "Opções do Usuário (2)", 'P', "VISUALIZAR_FICHA_MEDICA_GRAFICA", Tipo::Check, "Visualizar a impressão da ficha médica no final da gravação."},
    {"Principal", "Opções do Usuário (2)", 'P', "DATA_ATUAL", Tipo::Data, "Data Atual:"},
    {"Principal", "Opções do Usuário (2)", 'P', "BUSCA_CLIENTES_ABERTO", Tipo::Check, "Busca automática de CLIENTES"},
    {"Principal", "Opções do Usuário (2)", 'P', "BUSCA_EMPREGADOS_ABERTO", Tipo::Check, "Busca automática de EMPREGADOS"},
    {"Principal", "Opções do Usuário (2)", 'P', "BUSCA_SETORES_ABERTO", Tipo::Check, "Busca automática de SETORES"},
    {"Principal", "Opções do Usuário (2)", 'P', "BUSCA_FUNCOES_ABERTO", Tipo::Check, "Busca automática de FUNÇÕES"},
    {"Principal", "Opções do Usuário (2)", 'P', "ESOCIAL_DIR_ESQUEMAS", Tipo::Texto, "eSocial (Diretório Esquemas)", "500"},
    {"Principal", "Opções do Usuário (2)", 'P', "ESOCIAL_DIR_TEMPLATES", Tipo::Texto, "eSocial (Diretório Templates )", "500"},

    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_TIPO_IMPRESSAO", Tipo::Opcoes, "Tipo de Impressão", "1=Gráfico|4=Matricial|5=Específico 1|6=Específico 2|7=Específico 3|8=Específico 4|9=Específico 5"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_MENSAGEM_MOSTRAR", Tipo::Check, "Mostrar"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_MENSAGEM", Tipo::Texto, "Mensagem do ASO:", "100"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "NUMERO_ASO", Tipo::Numero, "Número de Controle - Iniciar em:"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "MOSTRA_MENS_ASO_EXAM_CRITE_MED", Tipo::Opcoes, "Na ausência de exames complementares", "5=Mostrar mensagem no Aso, \"EXAMES COMPLEMENTARES A CRITÉRIO MÉDICO\" quando não houver exames complementares lançados|6=Mostrar mensagem no Aso. \"EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO\"|7=Não mostrar mensagem."},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "EMITIR_ASO_3_VIAS", Tipo::Opcoes, "Imprimir em..", "0=2 Vias|1=3 Vias"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_1_VIA", Tipo::Texto, "1ª Via", "50"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_2_VIA", Tipo::Texto, "2ª Via", "50"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_3_VIA", Tipo::Texto, "3ª Via", "50"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_NOVO_MODELO_A4", Tipo::Check, "Gráfico A4 (eSocial)"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "ASO_PADRAO_A4_NAO_COLUNADO", Tipo::Check, "Padrao (Não Colunado)"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "TROCAR_QRCODE_POR_LOGO_CLI", Tipo::Check, "Trocar QRCode por Logo do Cliente"},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "TROCAR_ASS_MEDCOOD_P_IMAGEM", Tipo::Check, "Trocar a assinatura do Médico Coordenador (Resp. PCMSO) pela imagem da assinatura."},
    {"Configuração do ASO", "ASO (Página 1)", 'G', "MOSTRAR_EMDIA_NOASO", Tipo::Check, "Mostrar Exames EM DIA  no Aso"},
    {"Configuração do ASO", "ASO (Página 2)", 'P', "MOSTRA_NAO_REALIZADOS", Tipo::Check, "Mostrar exames NÃO REALIZADOS no Aso"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "ASO_NAO_MOSTRAR_MEDICO_EXAMIN", Tipo::Check, "Não mostrar o nome do médico examinador no ASO."},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "MOSTRAR_DATA_EXAMES_NO_ASO", Tipo::Check, "Mostrar data da realização dos exames complementares no Aso Matricial Padrão."},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "ASO_MODELO_NOVO", Tipo::Check, "ASO modelo novo"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "AUSENCIA_DE_RISCOS_NAO_MOSTRAR", Tipo::Check, "Não mostrar mensagem \"AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS\" no Aso Matricial."},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "MOSTRAR_MENSAGEM_IND_ALIMEN", Tipo::Check, "Mostrar mensagem específica: \"COLABORADOR APTO A TRABALHAR NA INDÚSTRIA ALIMENTÍCIA\", quando se tratar de indústria de alimentos."},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "MOSTRAR_RESULTADO_EXAMES_ASO", Tipo::Check, "Mostrar os resultados dos exames no ASO"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "MOSTRAR_APTO_INAPTO_ASO", Tipo::Check, "Mostrar resultado da situação (APTO / INAPTO) no ASO"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "ASO_PADRAO_NAO_MOSTRAR_RISCOS", Tipo::Check, "Náo mostrar riscos no Aso Matricial Padrão"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "NAO_MOSTRAR_DATA_NO_ASO_GRAFICO", Tipo::Check, "Não mostrar datas no aso grafico"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "NAO_MOSTRAR_DATA_EXAMES_COMPL", Tipo::Check, "Não mostrar datas dos exames complementares no Aso"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "EMITIR_ASO_QUALQUER_FORMA", Tipo::Check, "Emitir ASO com exames pendentes"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "MOSTRAR_MED_COORD_AVULSO", Tipo::Check, "Mostrar Médico Coordenador no Aso Avulso/Particular"},
    {"Configuração do ASO", "ASO (Página 2)", 'G', "DEMISSIONAL_APTO_TRAB_ALT", Tipo::Check, "Não mostrar mensagem \"apto para trabalhar em altura\" quando form DEMISSIONAL."},

    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "DIA_PAGAMENTO_BOLETO", Tipo::Numero, "Dia para pagamento do boleto:"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "LOCAL_PAGAMENTO_BOLETO", Tipo::Texto, "Local de Pagamento", "80"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "INSTRUCOES", Tipo::Memo, "Instruçoes do Boleto"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "EMAIL_USUARIO_DOMINIO", Tipo::Texto, "Host", "100"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "EMAIL_USUARIO_ID", Tipo::Texto, "Usuário (email do gmail)", "50"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "EMAIL_USUARIO_PASSWORD", Tipo::Senha, "Senha"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "EMAIL_PORTA", Tipo::Numero, "Porta"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "NOME_CLIENTE_SEM_CONTRATO", Tipo::Texto, "Nome do cliente sem contrato", "80"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "INSTRUCOES_FATURA", Tipo::Memo, "Instruçoes da Fatura"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "AGENDAMENTO_CLINICA_MEDICA", Tipo::Check, "Agendamento de exames como Clínica Médica"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "FATURAMENTO_POR_CONVENIOS", Tipo::Check, "Ativar faturamento com guias de convenios"},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "DESTACAR_VLR_NF_LIQUIDO", Tipo::Check, "Destacar Líquido o Valor Total da Nota Fiscal "},
    {"Configuração do Sistema", "Sistema (Página 1)", 'G', "ESOCIAL_CPF_NIT_DTNASC", Tipo::Opcoes, "Chaveamento do Empregado por:", "0=Nome|1=CPF / Data Nasc. (eSocial)"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "AGENDAMENTO_INTERVALO", Tipo::Numero, "Intervalo:"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "AGENDAMENTO_PRIMEIRO_HORARIO", Tipo::Numero, "Primeiro Horário:"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "AGENDAMENTO_PRIMEIRO_HORARIO_M", Tipo::Numero, "Primeiro Horário (minutos):"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "AGENDAMENTO_ULTIMO_HORARIO", Tipo::Numero, "Último Horário:"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "AGENDAMENTO_ULTIMO_HORARIO_M", Tipo::Numero, "Último Horário (minutos):"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "IGNORAR_PCMSO", Tipo::Check, "Ignorar bloqueio da ficha medica quando náo existir o PCMSO para clientes com contrato."},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "FINANCEIRO_CONTROLE_MANUAL", Tipo::Check, "FINANCEIRO - Controle manual (à vista ou boleto)"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "TIPO2_ELETROENCEFALOGRAMA", Tipo::Check, "Imprimir modelo 2 do Eletroencefalograma"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "IMPRIMIR_FORMULARIO_SO_COORD", Tipo::Check, "Imprimir formulários da ficha médica somente para clientes coordenados"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "PROX_PERIODICO_CONS_EMP_S_FICHA", Tipo::Check, "Considerar que os empregados sem ficha médica, ou seja, que nunca fizeram exames na empresa (clinica) deverão obrigatoriamente serem incluidas no próximo periódico."},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "SLOGAN_PPRA_PCMSO", Tipo::Texto, "Slogan do PPRA/PCMSO", "100"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "MENSAGEM_INEXISTENCIA_RISCO", Tipo::Texto, "Não mostrar a mensagem \"AUSENCIA DE RISCOS OCUPACIONAIS....' no ASO.", "250"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "PERIODICIDADE_IGNORAR", Tipo::Check, "Ignorar a periodicidade do exame Complementar"},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "CIPA_SECRETARIO_COMO_MEMBRO", Tipo::Check, "Não incluir Secretário, Suplentes de Secretário e Designados no total do dimensionamento da CIPA e considerar como membros."},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "NAO_IMPOR_EX_FICHA_PCMSO_NA_ALT", Tipo::Check, "Não importar exames do PCMSO na alteração da ficha médica."},
    {"Configuração do Sistema", "Sistema (Página 2)", 'G', "PPRA_MAIS_DE_UM_RESPONSAVEL", Tipo::Check, "Trabalhar com mais de um responsável pela elaboração do PPRA."},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "OBS_CRONOGRAMA_PCMSO", Tipo::Memo, "Observações do Cronograma - PCMSO"},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "OBS_CRONOGRAMA_PPRA", Tipo::Memo, "Observações do Cronograma - PPRA"},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "MENOR_APRENDIZ", Tipo::Check, "Não mostrar informações do menor aprendiz."},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "TROCAR_DATA_RESULT_SOLIC", Tipo::Check, "Mostrar a Data de Solicitação dos Exames Complementares no Aso ao contrário da Data do Resultado."},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "MOSTRAR_LOGO_ASSINATURA", Tipo::Check, "Trocar o logotipo do cliente no topo pela assinatura do médico coordenador no PCMSO e pelo Eng. Seg. ou Tec. Seg. configurados no PPRA (Somente quando se trabalha com um só responsavel pelo PPRA)."},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "LANCAR_SETOR_GENERICO_BRANCO", Tipo::Check, "Cadastrar e lançar automaticamente um Setor Genérico (PRODUÇÃO) na inclusão de um novo empregado"},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "PNE_MODELO2", Tipo::Check, "Trabalhar com o modelo do PNE - Modelo II"},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "AVALIACAO_CLINICA_NAO_IMPRIMIR", Tipo::Check, "Náo visualizar a Avaliação Clínica"},
    {"Configuração do Sistema", "Sistema (Página 3)", 'G', "IMPRIMIR_CABECALHO_NO_PNE", Tipo::Check, "Visualizar a ficha médica (cabeçalho) na impressão da seleção de exame \"PNE\"."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "MEIOS_PROPAGACAO_NAO_MOSTRAR", Tipo::Check, "Não mostrar os meios de propagação e possíveis danos a saúde no PPRA."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "LOGO_BANCO_NAO_MOSTRAR", Tipo::Check, "Não mostrar dados da conta no faturamento."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "AUTOMATIZAR_GERACAO_REPROCESSA", Tipo::Check, "Automatizar a geração e o reprocessamento no PPRA."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "PROX_PERIO_RETOR_TRAB", Tipo::Check, "Excluir também os exames tipo \"RETORNO AO TRABALHO\" no processamento do próximo periódico."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "VIP_CONSIDERAR_TRATAMENTO", Tipo::Check, "Considerar tratamento VIP para determinados colaboradoes."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "MEDICO_CONSULTORIO_VELMORA", Tipo::Check, "Médico atendendo no consultório pelo VELMORAWORK"},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "EM_DIA_NAO_MOSTRAR", Tipo::Check, "Não mostrar \"EM DIA\" nos Asos e sim mostrar exames realizados."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "LANCAR_EPIS_POR_AGENTES", Tipo::Check, "Lançar EPIs por AGENTES"},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "MOSTRAR_SEMPRE_DATA_CONCLUSAO", Tipo::Check, "Sempre mostrar a DATA DA CONCLUSÃO na impressão do aso gráfico."},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "AVULSO_CADASTRADO", Tipo::Check, "Cadastrar o AVULSO/PARTICULAR"},
    {"Configuração do Sistema", "Sistema (Página 4)", 'G', "FICHA_GRAFICA_PELO_SISTEMA", Tipo::Check, "Trocar o cabeçalho padráo da ficha médica pelo cabeçalho gerado em formato de ficha gráfica"},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "GERENCIAR_LISTA_ATENDIMENTO", Tipo::Check, "Gerenciar Lista de Atendimento manualmente."},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "FATURA_MOSTRAR_SO_RAZAO_CNPJ", Tipo::Check, "Ocultar dados da empresa no cabeçalho da fatura, mostrando somente Razão Social e CNPJ"},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "OCULTAR_BOTAO_VALORES_COMPL", Tipo::Check, "Ocultar valores dos exames complementares na ficha médica quando for cliente com contrato"},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "LIBERAR_ALT_VLR_COMPL_CONTRATO", Tipo::Check, "Permitir alteração dos valores dos exames complementares quando cliente com contrato"},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "MANTER_PERIODICIDADE_PCMSO", Tipo::Check, "Ignorar audiometria de 6 meses, quando o exame for ADMISSIONAL e tiver lançamento de AUDIOMETRIA (Código AUD), em Exames Complementares, mantendo o cálculo da periodicidade lançada no PCMSO."},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "IGNORAR_EXPORADICO_PROX_PER", Tipo::Check, "Ignorar exames tipo \"ESPORÁDICO\" no cálculo do relatório da audiometria de controle (tela próximo periódico) e na programação de exames complementares"},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "CONSIDERAR_VLR_EXAME_FICHA_MED", Tipo::Check, "Considerar valores da ficha médica quando houver divergencia entre seus valores e os valores do contrato."},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "OCULTAR_PCMSO_PPRA_INATIVO", Tipo::Check, "Desabilitar PCMSO/PPRA inativos."},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "MOSTRAR_OPTANTE_SIMPLES", Tipo::Check, "Mostrar Optante Simples no Faturamento"},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "MOSTRAR_FATURAMENTO_EXTERNO", Tipo::Check, "Mostrar \"Faturamento Externo\" no Faturamento"},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "OCULTAR_MED_COORD_PCMSO_VENCIDO", Tipo::Check, "Ocultar o médico coordenador no Aso quando o PCMSO estiver vencido."},
    {"Configuração do Sistema", "Sistema (Página 5)", 'G', "INFO_VLR_ZERO_EXA_SEM_LCTO_CONT", Tipo::Check, "Informar valor zerado do exame clinico ou complementar no faturamento se não tiverem lançado em contrato."},
    {"Configuração do Sistema", "Sistema (Página 6)", 'G', "INFORMAR_QTD_PARC_FAT_SERVI", Tipo::Check, "Informar número e total das parcelas no lançamento de serviços no faturamento."},
    {"Configuração do Sistema", "Sistema (Página 6)", 'G', "DATA_CALIBRACAO", Tipo::Data, "Data da Calibração:"},
    {"Configuração do Sistema", "Sistema (Página 6)", 'G', "AUDIOMETRO_UTILIZADO", Tipo::Texto, "Audiômetro Utilizado:", "30"},
    {"Configuração do Sistema", "Sistema (Página 6)", 'G', "PCMSO_AVISAR_DIAS_ANTES", Tipo::Numero, "Avisar sobre o vencimento do PCMSO - dias antes."},
    {"Configuração do Sistema", "Sistema (Página 6)", 'G', "DESCONSIDERAR_READMIT", Tipo::Check, "Ignorar readmitidos"},
    {"Configuração do Sistema", "Sistema (Página 6)", 'G', "MOSTRAR_EXAMES_EXTERNOS_PCMSO", Tipo::Check, "Lançar exames externos no PCMSO"},
    {"Configuração do Sistema", "Sistema (Página 7)", 'G', "MOSTRAR_PERIODICIDADE_ASO_A4", Tipo::Check, "Mostrar periodicidade do exame ocupacional no Aso A4."},
    {"Configuração do Sistema", "Sistema (Página 7)", 'G', "SITE_CLINICA", Tipo::Texto, "Site Aso A4", "50"},
    {"Configuração do Sistema", "Sistema (Página 7)", 'G', "EMAIL_CLINICA", Tipo::Texto, "Email Aso A4", "60"},
    {"Configuração do Sistema", "PGR", 'G', "PGR_AVISAR_DIAS_ANTES", Tipo::Numero, "Avisar sobre o vencimento da revisão: dias antes."},
    {"Configuração do Sistema", "eSocial", 'G', "ESOCIAL_AVISAR_DIAS_ANTES", Tipo::Numero, "Avisar sobre o vencimento dos eventos S-2220 e S-2240: dias antes do prazo."},
    {"Configuração do Sistema", "eSocial", 'G', "PCMSO_MOSTRAR_EXAMES_TABELA27", Tipo::Check, "Mostrar exames da tabela 27 no PCMSO"},
    {"Configuração do Sistema", "eSocial", 'G', "ASO_MOSTRAR_EXAMES_TABELA27", Tipo::Check, "Mostrar exames da tabela 27 no ASO"},
    {"Configuração do Sistema", "eSocial", 'G', "MOSTRAR_EXAMES_TAB27_POR_CLI", Tipo::Check, "Configurar a mostragem de exames da tabela 27 tanto no aso quanto no PCMSO por cliente."},
    {"Configuração do Sistema", "eSocial", 'G', "ESOCIAL_OCUL_COD_RISC_ASO_PCMSO", Tipo::Check, "Ocultar códigos dos riscos do eSocial no ASO e PCMSO."},
    {"Configuração do Sistema", "eSocial", 'G', "MOSTRAR_SOMENTE_COD_S1_ESOCIAL", Tipo::Check, "Mostrar somente codigos dos fatores de risco pertencentes a versão atualizada da tabela do eSocial no LTCAT."},
    {"Configuração do Sistema", "Padrões", 'G', "MEDICAO_APARECLHO_RUIDO", Tipo::Texto, "Ruído - Instrumento Utilizado:", "30"},
    {"Configuração do Sistema", "Padrões", 'G', "MEDICAO_METODOLOGIA_RUIDO", Tipo::Texto, "Ruído - Metodologia:", "30"},
    {"Configuração do Sistema", "Padrões", 'G', "MEDICAO_APARECLHO_ILUMINANCIA", Tipo::Texto, "Iluminância - Instrumento Utilizado:", "30"},
    {"Configuração do Sistema", "Padrões", 'G', "MEDICAO_METODOLOGIA_ILUMINANCIA", Tipo::Texto, "Iluminância - Metodologia:", "30"},
    {"Configuração do Sistema", "Padrões", 'G', "MEDICAO_APARECLHO_TEMPERATURA", Tipo::Texto, "Temperatura - Instrumento Utilizado:", "30"},
    {"Configuração do Sistema", "Padrões", 'G', "MEDICAO_METODOLOGIA_TEMPERATURA", Tipo::Texto, "Temperatura - Metodologia:", "30"},
    {"Configuração do Sistema", "Cheque Eletronico", 'Q', "QTD_LINHAS", Tipo::Numero, "Quantidade de Linhas por folha: "},
    {"Configuração do ASO", "Configuração Específico 4", '4', "ESPACO_2_VIAS", Tipo::Numero, "Distância 2ª Via"},
};
// clang-format on

const char* Respostas[]
    = { "01 - Queixa Ocupacional", "02 - Funções Anteriores", "03 - Doenças Pregressas", "04 - Antecedentes Familiares",
          "05 - Cabeça / Pescoço", "06 - Aparelho Circulatório/Respiratório", "07 - Aparelho Digestivo/Geniturinário",
          "08 - Aparelho Genitourinário", "09 - Aparelho Ósteo-Muscular", "10 - Aparelho Respiratório",
          "11 - Membros Inferiores", "12 - Fraturas / Luxações", "13 - Sistema Nervoso", "14 - Conclusão" };

// Layout items per tab: column prefix and caption (line/column pairs).
struct ItemLayout {
    const char* item;
    const char* legenda;
    bool soColuna = false;
};
const ItemLayout ItensCabecalho[] = { { "NOME", "Nome" }, { "DATA_NASC_D", "Dt.Nasc.Dia" },
    { "DATA_NASC_M", "Dt.Nasc.Mes" }, { "DATA_NASC_A", "Dt.Nasc.Ano" }, { "IDADE", "Idade" }, { "RG_CTPS", "RG/CTPS" },
    { "NATURAL", "Natural" }, { "SEXO_M", "Sexo Masculino" }, { "SEXO_F", "Sexo Feminino" }, { "MAE", "Mãe" },
    { "FUNCAO", "Função" }, { "SETOR", "Setor" }, { "EMPRESA", "Empresa" }, { "DATA_EXAME_D", "Dt.Exame Dia" },
    { "DATA_EXAME_M", "Dt,Exame Mes" }, { "DATA_EXAME_A", "Dt.Exame Ano" }, { "ADMISSIONAL", "Admissional" },
    { "PERIODICO", "Periódico" }, { "MUDANCA", "Mud. de Função" }, { "RETORNO", "Ret. ao Trabalho" },
    { "DEMISSIONAL", "Demissional" }, { "DATA_ADM_D", "Dt.Adm.Dia" }, { "DATA_ADM_M", "Dt.Adm.Mes" },
    { "DATA_ADM_A", "Dt.Adm.Ano" } };
const ItemLayout ItensAso4[] = { { "NOME", "Nome" }, { "SEXO", "Sexo" }, { "DATA_NASC", "Data Nasc." },
    { "DOCUMENTO", "Documento" }, { "ESTADO_CIVIL", "Estado Civil" }, { "SETOR", "Setor" }, { "FUNCAO", "Função" },
    { "DESC_EXAME", "Tipo Exame" }, { "DATA_EXAME", "Data Exame" }, { "EMPRESA", "Empresa" }, { "OBS", "Obs." },
    { "DATA_VALIDADE", "Data Validade" }, { "RISCO", "Riscos" }, { "EXAME_COMPL", "Exames Compl." },
    { "MEDICO_EXAMINA", "Médico Exam." }, { "DATA_EXTENSO", "Data Extenso" } };
const ItemLayout ItensNota[] = { { "NUMERO", "Número" }, { "DATA_EMISSAO", "Data Emissao" }, { "NOME", "Nome" },
    { "END", "Endereço" }, { "CIDADE", "Municipio" }, { "CNPJ_CPF", "CNPJ_CPF" }, { "COND_PGTO", "Cond.Pgto." },
    { "ITENS_QTD", "Quant." }, { "ITENS_DESCRICAO", "Desc.dos Serviços" }, { "ISSQN_BASE_CALC", "Base Cálc. ISSQN" },
    { "TOTAL_NOTA", "Total da Nota" }, { "UF", "UF", true }, { "CEP", "CEP", true }, { "INSC_EST", "Insc.Est.", true },
    { "INSC_MUNIC", "Insc.Munic.", true }, { "FONE", "Fone", true }, { "ITENS_UN", "Unid.", true },
    { "ITENS_VLR_UNIT", "Valor Unit.", true }, { "ITENS_VLR_TOT", "Valor Total", true },
    { "ISSQN_VLR_UN", "Valor ISSQN", true }, { "ISSQN_ALIQ", "Alíq. ISSQN", true } };
const ItemLayout ItensCheque[] = { { "VALOR", "Valor" }, { "VALOR_EXTENSO", "Valor Extenso" },
    { "BENEFICIARIO", "Beneficiario" }, { "DATA_EXTENSO", "Data de Emissão" } };

const char* NomesQr[] = { "Empresa", "Nome do Empregado", "Setor", "Função", "Data de Nascimento", "CPF",
    "Exame Ocupacional", "Data de Realização", "Data da Conclusão", "Data de Validade", "Riscos Ocupacionais Expostos",
    "Exames Complementares", "Observações", "Site", "Email" };

Layout layoutDe(char c)
{
    switch (c) {
    case 'C':
        return Layout::Cabecalho;
    case '4':
        return Layout::AsoEspecifico4;
    case 'N':
        return Layout::NotaFiscal;
    default:
        return Layout::Cheque;
    }
}
} // namespace

struct TfrmParametros::Campo {
    char linha;
    QString coluna;
    Tipo tipo;
    QWidget* w;
    QStringList valores; // Opcoes
    QString legenda = {};
    QString aba = {};
};

TfrmParametros::TfrmParametros(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmParametros"));
    setWindowTitle(S("Parâmetros do Sistema"));
    montaTela();
    // Wide enough that no page scrolls sideways, tall enough for the longer
    // ones; never beyond the screen.
    int largura = 0;
    for (QWidget* pg : std::as_const(m_abas))
        largura = qMax(largura, pg->sizeHint().width());
    QSize tamanho(largura + 120, 640);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size() - QSize(0, 60));
    resize(tamanho);
    Geral::Aguarde(S("Processando parametros... "));
    try {
        m_p = carrega(m_dm.dbTolvane(), m_dm.IdEmpresaSel, m_dm.IdUsuarioSel);
        m_carregado = true;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message() + QStringLiteral("\n\n") + e.detail());
    }
    if (m_carregado)
        carregaListas();
    carregaCampos();
    testaQrCode();
    Geral::Aguarde(QString());
}

void TfrmParametros::carregaListagemAso()
{
    QList<ExamesPadrao::FaixaAso> faixas;
    try {
        faixas = ExamesPadrao::listagemAso(m_dm.dbTolvane());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    dbgListagemAso->setRowCount(int(faixas.size()));
    for (int i = 0; i < faixas.size(); ++i) {
        const auto& f = faixas.at(i);
        dbgListagemAso->setItem(i, 0, new QTableWidgetItem(f.data.date().toString(QStringLiteral("dd/MM/yyyy"))));
        dbgListagemAso->setItem(i, 1, new QTableWidgetItem(f.inicial.isNull() ? QString() : f.inicial.toString()));
        dbgListagemAso->setItem(i, 2, new QTableWidgetItem(f.final_.isNull() ? QString() : f.final_.toString()));
    }
}

void TfrmParametros::carregaListas()
{
    auto& c = m_dm.dbTolvane();
    const struct {
        QComboBox* cb;
        Lista (*le)(zk::data::Connection&);
        int id;
        const char* nome;
    } listas[] = {
        { cbBanco, &bancos, m_p.g(QStringLiteral("ID_BANCO_PADRAO")).toInt(), "Banco Padrão" },
        { cbMedicoPcmso, &medicosCoordenadores, m_p.p(QStringLiteral("MEDICO_COORDENADOR")).toInt(),
            "Médico Coordenador (ASO/PCMSO)" },
        { cbMedicoExaminador, &medicosExaminadores, m_p.p(QStringLiteral("AGENDAMENTO_MEDICO_ATUAL")).toInt(),
            "Médico Examinador (Agendamento/Aso)" },
        { cbEngenheiroSeguranca, &engenheirosSeguranca, m_p.p(QStringLiteral("ENGENHEIRO_DE_SEGURANCA")).toInt(),
            "Responsável pela elaboração do PPRA" },
    };
    carregaListagemAso();
    m_examesPadrao->carrega();
    QStringList falharam;
    for (const auto& l : listas) {
        try {
            const Lista entradas = l.le(c);
            for (const auto& e : entradas)
                l.cb->addItem(e.second, e.first);
            l.cb->setCurrentIndex(entradas.isEmpty() ? -1 : indicePorId(entradas, l.id));
            m_listasCarregadas.insert(l.cb);
        } catch (const zk::Error&) {
            // Nothing to choose from: the save keeps the stored value.
            l.cb->setEnabled(false);
            falharam << QStringLiteral("\"%1\"").arg(S(l.nome));
        }
    }
    if (!falharam.isEmpty())
        Dialogos::erro(S("Não foi possível carregar: %1.\nOs valores gravados nessas listas serão mantidos.")
                           .arg(falharam.join(QStringLiteral(", "))));
}

TfrmParametros::~TfrmParametros()
{
    qDeleteAll(m_campos);
}

QWidget* TfrmParametros::pagina(const QString& principal, const QString& aba)
{
    if (QWidget* w = m_abas.value(aba))
        return w;
    QString raiz = principal == u"Principal" ? S("Principal") : S("Secundário");
    QTabWidget* grupo = m_grupos.value(principal);
    if (!grupo) {
        grupo = new QTabWidget;
        grupo->setObjectName(QStringLiteral("pg_") + principal);
        m_grupos.insert(principal, grupo);
        if (raiz == u"Principal") {
            m_raiz->insertTab(0, grupo, raiz);
        } else {
            QTabWidget* sec = m_grupos.value(S("Secundário"));
            if (!sec) {
                sec = new QTabWidget;
                m_grupos.insert(S("Secundário"), sec);
                m_raiz->addTab(sec, S("Secundário"));
            }
            sec->addTab(grupo, principal);
        }
    }
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    auto* w = new QWidget;
    w->setObjectName(aba);
    new QFormLayout(w);
    area->setWidget(w);
    grupo->addTab(area, aba);
    m_abas.insert(aba, w);
    return w;
}

void TfrmParametros::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    m_raiz = new QTabWidget;
    m_raiz->setTabPosition(QTabWidget::West);
    raiz->addWidget(m_raiz);

    // The described fields of each page come first, built by the form
    // builder; the page's own rows (lists, logo, layouts) follow below them.
    std::map<QWidget*, std::unique_ptr<Formulario>> construtores;
    const auto construtor = [&](QWidget* pg) -> Formulario& {
        auto& fb = construtores[pg];
        if (!fb) {
            auto* campos = new QWidget(pg);
            static_cast<QFormLayout*>(pg->layout())->addRow(campos);
            fb = std::make_unique<Formulario>(campos, m_dm.dbTolvane());
        }
        return *fb;
    };
    for (const Def& d : Campos) {
        QWidget* pg = pagina(S(d.principal), S(d.aba));
        Formulario& f = construtor(pg);
        auto* campo = new Campo { d.linha, S(d.coluna), d.tipo, nullptr, {}, S(d.legenda), S(d.aba) };
        const QString nome = QString(QLatin1Char(d.linha)) + QLatin1Char('.') + campo->coluna;
        const zk::grid::Field campoForm { .name = nome, .label = S(d.legenda) };
        QWidget* w = nullptr;
        switch (d.tipo) {
        case Tipo::Check:
            w = f.check(campoForm);
            break;
        case Tipo::Texto:
            w = f.text({ .name = nome,
                .label = S(d.legenda),
                .length = d.opcoes ? QString::fromLatin1(d.opcoes).toInt() : 0 });
            break;
        case Tipo::Senha: {
            QLineEdit* e = f.text({ .name = nome, .label = S(d.legenda), .length = 30 });
            e->setEchoMode(QLineEdit::Password);
            e->setPlaceholderText(S("(sem alteração)"));
            edtSenhaEmail = e;
            w = e;
            break;
        }
        case Tipo::Numero: {
            auto* sp = new QSpinBox;
            sp->setRange(0, 99999);
            sp->setObjectName(nome);
            f.add(sp, S(d.legenda));
            w = sp;
            break;
        }
        case Tipo::Memo:
            w = f.memo(campoForm);
            break;
        case Tipo::Data:
            w = f.date(campoForm);
            break;
        case Tipo::Cidade: {
            // The default city: its code, the city picker of the state
            // chosen beside it (also Right arrow) and the city's name.
            auto* estado = qobject_cast<QComboBox*>(m_porChave.value(QStringLiteral("P.ESTADO_PADRAO")));
            cidadePadrao = f.cidade(
                campoForm, QStringLiteral("bbCidadePadrao"), QStringLiteral("lCidadePadrao"),
                [this](const QString& uf) { return QString::number(TelasEmpresa::escolheCidade(m_dm, uf, this)); },
                estado, true);
            w = cidadePadrao;
            break;
        }
        case Tipo::Opcoes: {
            QList<zk::grid::Option> opcoes;
            for (const QString& par : S(d.opcoes).split(QLatin1Char('|'))) {
                campo->valores << par.section(QLatin1Char('='), 0, 0);
                opcoes.append({ par.section(QLatin1Char('='), 1), par.section(QLatin1Char('='), 0, 0) });
            }
            w = f.options(campoForm, opcoes);
            break;
        }
        }
        if (d.tipo != Tipo::Cidade) // its code box bears the name
            w->setObjectName(nome);
        campo->w = w;
        m_campos << campo;
        m_porChave.insert(nome, w);
    }
    if (edtSenhaEmail)
        edtSenhaEmail->setObjectName(QStringLiteral("edtSenhaEmail"));

    // Lists filled from the database.
    auto lista = [&](const char* aba, const char* nome, const char* legenda) {
        auto* cb = new QComboBox;
        cb->setObjectName(QString::fromLatin1(nome));
        static_cast<QFormLayout*>(m_abas.value(S(aba))->layout())->addRow(S(legenda), cb);
        return cb;
    };
    cbBanco = lista("Sistema (Página 1)", "cbBanco", "Banco Padrão:");
    cbMedicoPcmso = lista("Sistema (Página 1)", "cbMedicoPcmso", "Médico Coordenador (ASO/PCMSO):");
    cbMedicoExaminador = lista("Sistema (Página 1)", "cbMedicoExaminador", "Médico Examinador (Agendamento/Aso)");
    cbEngenheiroSeguranca = lista("Configurações", "cbEngenheiroSeguranca", "Responsável pela elaboração do PPRA");
    if (Instalacao::valorBool(QStringLiteral("VarianteSemMedicoExaminador"), false))
        cbMedicoExaminador->setVisible(false); // its value is still saved

    // Logo.
    {
        auto* form = static_cast<QFormLayout*>(m_abas.value(S("Configurações"))->layout());
        imgLogo = new QLabel;
        imgLogo->setObjectName(QStringLiteral("imgLogo"));
        imgLogo->setFixedSize(160, 90);
        imgLogo->setScaledContents(true);
        auto* abre = new QPushButton(QStringLiteral("Abre"));
        auto* limpa = new QPushButton(QStringLiteral("Limpa"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(imgLogo);
        linha->addWidget(abre);
        linha->addWidget(limpa);
        form->addRow(QStringLiteral("Logotipo"), linha);
        connect(abre, &QPushButton::clicked, this, [this] {
            const QString f
                = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Arquivo de Imagem (*.jpg)"));
            QFile arq(f);
            if (f.isEmpty() || !arq.open(QIODevice::ReadOnly))
                return;
            m_logo = arq.readAll();
            QPixmap px;
            px.loadFromData(m_logo);
            imgLogo->setPixmap(px);
        });
        connect(limpa, &QPushButton::clicked, this, [this] {
            m_logo.clear();
            imgLogo->clear();
        });
    }

    // Colour models.
    {
        QWidget* pg = pagina(S("Principal"), S("Configuração de Cores"));
        auto* form = static_cast<QFormLayout*>(pg->layout());
        auto* padrao = new QPushButton(S("&Padrão"));
        padrao->setObjectName(QStringLiteral("bbPadrao"));
        auto* opcoes = new QPushButton(S("&Opções"));
        opcoes->setObjectName(QStringLiteral("bbOpcoes"));
        form->addRow(padrao);
        form->addRow(opcoes);
        connect(padrao, &QPushButton::clicked, this, [this] {
            Geral::DefineValorCor(QStringLiteral("PADRAO"), QString::number(ModelosCores::kPadrao));
            aplicaModeloCores(ModelosCores::kPadrao);
        });
        connect(opcoes, &QPushButton::clicked, this, [this] {
            Geral::DefineValorCor(QStringLiteral("PADRAO"), QStringLiteral("0"));
            if (Telas::abre(QStringLiteral("TfrmPadroes"), this) < 0)
                return; // the chooser did not open: nothing was applied
            aplicaModeloCores(Geral::Cores().texto(QStringLiteral("PADRAO")).toInt());
        });
    }

    // Anamnesis answers.
    {
        QWidget* pg = pagina(S("Configuração do Sistema"), S("Configura Respostas Anamnese"));
        auto* form = static_cast<QFormLayout*>(pg->layout());
        for (int i = 0; i < 14; ++i) {
            auto* m = new QPlainTextEdit;
            auto* campo = new Campo { 'A', QStringLiteral("RESPOSTA_%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                Tipo::Memo, m, {} };
            m->setObjectName(QStringLiteral("A.") + campo->coluna);
            form->addRow(S(Respostas[i]), m);
            m_campos << campo;
            m_porChave.insert(m->objectName(), m);
        }
    }

    // Print layouts.
    auto layoutTab = [&](const char* principal, const char* aba, char letra, const ItemLayout* itens, int n,
                         const char* sufL, const char* sufC, bool comPreview, bool comPadrao) {
        QWidget* pg = pagina(S(principal), S(aba));
        auto* form = static_cast<QFormLayout*>(pg->layout());
        form->addRow(QStringLiteral("Linha / Coluna"), new QWidget);
        for (int i = 0; i < n; ++i) {
            auto* linha = new QHBoxLayout;
            for (int k = 0; k < 2; ++k) {
                if (k == 0 && itens[i].soColuna)
                    continue;
                auto* s = new QSpinBox;
                s->setRange(-9999, 99999);
                auto* campo = new Campo { letra, S(itens[i].item) + S(k == 0 ? sufL : sufC), Tipo::Numero, s, {} };
                s->setObjectName(QString(QLatin1Char(letra)) + QLatin1Char('.') + campo->coluna);
                linha->addWidget(s);
                m_campos << campo;
                m_porChave.insert(s->objectName(), s);
            }
            form->addRow(S(itens[i].legenda), linha);
        }
        const Layout l = layoutDe(letra);
        if (comPreview) {
            auto* b = new QPushButton(S("Grava e Visualiza Im&pressão"));
            form->addRow(b);
            const QString titulo = letra == 'C' ? S("Cabeçalho da Ficha Médica") : S("Aso Específico 4");
            connect(b, &QPushButton::clicked, this, [this, l, titulo] { previewLayout(l, titulo); });
        }
        if (comPadrao) {
            auto* b = new QPushButton(S("&Valores Padrão"));
            form->addRow(b);
            connect(b, &QPushButton::clicked, this, [this, l] { restauraLayout(l); });
        }
    };
    layoutTab("Configuração do ASO", "Configuração Específico 4", '4', ItensAso4, int(std::size(ItensAso4)), "_L", "_C",
        true, true);
    static_cast<QFormLayout*>(m_abas.value(S("Configuração Específico 4"))->layout())
        ->addRow(new QLabel(S("OBS.: Para obter resultado satisfatório aconselha-se aumentar ou diminuir as "
                              "colunas/linhas somando-se ou subtraindo-se os valores de 10.")));
    layoutTab("Configuração do Sistema", "Cheque Eletronico", 'Q', ItensCheque, int(std::size(ItensCheque)), "_L", "_C",
        false, false);
    layoutTab("Configuração do Sistema", "Cabeçalho", 'C', ItensCabecalho, int(std::size(ItensCabecalho)), "_L", "_C",
        true, true);
    layoutTab("Configuração do Sistema", "Nota Fiscal", 'N', ItensNota, int(std::size(ItensNota)), "_LIN", "_COL",
        false, true);

    // "Listagem ASO": the ASO number ranges handed out, read only, before
    // the model-4 tab.
    {
        QTabWidget* aso = m_grupos.value(S("Configuração do ASO"));
        dbgListagemAso = new QTableWidget(0, 3);
        dbgListagemAso->setObjectName(QStringLiteral("dbgListagemAso"));
        dbgListagemAso->setHorizontalHeaderLabels({ S("Data"), S("Número Inicial"), S("Número Final") });
        dbgListagemAso->setEditTriggers(QAbstractItemView::NoEditTriggers);
        dbgListagemAso->setSelectionBehavior(QAbstractItemView::SelectRows);
        dbgListagemAso->verticalHeader()->setVisible(false);
        dbgListagemAso->horizontalHeader()->setStretchLastSection(true);
        int antes = aso->count();
        for (int i = 0; i < aso->count(); ++i)
            if (aso->widget(i)->isAncestorOf(m_abas.value(S("Configuração Específico 4"))))
                antes = i;
        aso->insertTab(antes, dbgListagemAso, S("Listagem ASO"));
        m_abas.insert(S("Listagem ASO"), dbgListagemAso);
    }

    // The anamnesis question configuration.
    {
        auto* b = new QPushButton(S("&Configuraçào da ficha médica"));
        b->setObjectName(QStringLiteral("bbConfiguraFichaMedica"));
        static_cast<QFormLayout*>(m_abas.value(S("Sistema (Página 2)"))->layout())->addRow(b);
        connect(b, &QPushButton::clicked, this, [this] { Telas::abre(QStringLiteral("TfrmConfiguraAnamnese"), this); });
        auto* v = new QPushButton(S("&Vacinação"));
        v->setObjectName(QStringLiteral("bbVacinacao"));
        static_cast<QFormLayout*>(m_abas.value(S("Sistema (Página 2)"))->layout())->addRow(v);
        connect(v, &QPushButton::clicked, this, [this] { Telas::abre(QStringLiteral("TfrmVacinasCad"), this); });
    }

    // "Exames Padrão", the last page of "Secundário".
    {
        m_examesPadrao = new ExamesPadraoPagina(m_dm);
        m_grupos.value(S("Secundário"))->addTab(m_examesPadrao, S("Exames Padrão"));
        m_abas.insert(S("Exames Padrão"), m_examesPadrao);
    }

    ligaAgenda();
    ligaQr();

    if (auto* tipo = qobject_cast<QComboBox*>(m_porChave.value(QStringLiteral("G.ASO_TIPO_IMPRESSAO"))))
        connect(tipo, &QComboBox::currentIndexChanged, this, [this] { trocaTipoAso(); });
    if (auto* mais = qobject_cast<QCheckBox*>(m_porChave.value(QStringLiteral("G.PPRA_MAIS_DE_UM_RESPONSAVEL"))))
        connect(mais, &QCheckBox::toggled, this, [this] { checaMaisDeUm(); });
    if (auto* t27 = qobject_cast<QCheckBox*>(m_porChave.value(QStringLiteral("G.MOSTRAR_EXAMES_TAB27_POR_CLI"))))
        connect(t27, &QCheckBox::toggled, this, [this](bool v) {
            m_porChave.value(QStringLiteral("G.PCMSO_MOSTRAR_EXAMES_TABELA27"))->setVisible(!v);
            m_porChave.value(QStringLiteral("G.ASO_MOSTRAR_EXAMES_TABELA27"))->setVisible(!v);
        });

    auto* botoes = new QHBoxLayout;
    auto* grava = new QPushButton(S("&Grava"));
    grava->setObjectName(QStringLiteral("bbGrava"));
    auto* cancela = new QPushButton(S("&Cancela"));
    cancela->setObjectName(QStringLiteral("bbCancela"));
    botoes->addStretch();
    botoes->addWidget(grava);
    botoes->addWidget(cancela);
    botoes->addStretch();
    raiz->addLayout(botoes);
    connect(grava, &QPushButton::clicked, this, &TfrmParametros::bbGravaClick);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    m_raiz->setCurrentIndex(0);
}

void TfrmParametros::ligaAgenda()
{
    struct Ligacao {
        const char* coluna;
        CampoAgenda campo;
        const char* hora;
    } ligacoes[] = { { "AGENDAMENTO_INTERVALO", CampoAgenda::Intervalo, nullptr },
        { "AGENDAMENTO_PRIMEIRO_HORARIO", CampoAgenda::PrimeiraHora, nullptr },
        { "AGENDAMENTO_PRIMEIRO_HORARIO_M", CampoAgenda::PrimeiroMinuto, "AGENDAMENTO_PRIMEIRO_HORARIO" },
        { "AGENDAMENTO_ULTIMO_HORARIO", CampoAgenda::UltimaHora, nullptr },
        { "AGENDAMENTO_ULTIMO_HORARIO_M", CampoAgenda::UltimoMinuto, "AGENDAMENTO_ULTIMO_HORARIO" } };
    for (const Ligacao& l : ligacoes) {
        auto* s = qobject_cast<QSpinBox*>(m_porChave.value(QStringLiteral("G.") + S(l.coluna)));
        auto* h = l.hora ? qobject_cast<QSpinBox*>(m_porChave.value(QStringLiteral("G.") + S(l.hora))) : nullptr;
        if (!s)
            continue;
        const CampoAgenda campo = l.campo;
        connect(s, &QSpinBox::editingFinished, this, [this, s, h, campo] {
            if (m_carregando)
                return;
            const QString msg = validaAgenda(campo, s->value(), h ? h->value() : 0);
            if (msg.isEmpty())
                return;
            Dialogos::erro(msg);
            s->setFocus();
        });
    }
}

void TfrmParametros::ligaQr()
{
    QWidget* pg = m_abas.value(S("Sistema (Página 7)"));
    auto* form = static_cast<QFormLayout*>(pg->layout());
    mQrCode = new QPlainTextEdit;
    mQrCode->setObjectName(QStringLiteral("mQrCode"));
    lRestamQr = new QLabel;
    lRestamQr->setObjectName(QStringLiteral("lRestamQr"));
    ckUsarConfigQr = new QCheckBox(S("Utilizar Configuração de campos"));
    ckUsarConfigQr->setObjectName(QStringLiteral("ckUsarConfigQr"));
    imgQrCode = new QLabel;
    imgQrCode->setObjectName(QStringLiteral("imgQrCode"));
    imgQrCode->setFixedSize(150, 150);
    imgQrCode->setScaledContents(true);
    auto* testar = new QPushButton(S("&Testar"));
    testar->setObjectName(QStringLiteral("bbTestarQrCode"));
    connect(testar, &QPushButton::clicked, this, &TfrmParametros::testaQrCode);
    auto* linhaQr = new QHBoxLayout;
    linhaQr->addWidget(mQrCode, 1);
    auto* colunaQr = new QVBoxLayout;
    colunaQr->addWidget(imgQrCode);
    colunaQr->addWidget(testar);
    colunaQr->addStretch();
    linhaQr->addLayout(colunaQr);
    form->addRow(S("Dados para o QR-Code do ASO Pardão A4"), linhaQr);
    form->addRow(lRestamQr);
    form->addRow(ckUsarConfigQr);
    for (int i = 0; i < 15; ++i) {
        auto* ck = new QCheckBox(S(NomesQr[i]));
        ck->setObjectName(QStringLiteral("ckQr%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        form->addRow(ck);
        m_itensQr << ck;
        connect(ck, &QCheckBox::toggled, this, [this] { atualizaQr(true); });
    }
    connect(ckUsarConfigQr, &QCheckBox::toggled, this, [this] { atualizaQr(true); });
    connect(mQrCode, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mQrCode->toPlainText();
        if (t.size() > MaxCaracteresQr) {
            mQrCode->setPlainText(t.left(MaxCaracteresQr));
            mQrCode->moveCursor(QTextCursor::End);
            return;
        }
        lRestamQr->setText(restamCaracteres(int(t.size())));
    });
}

void TfrmParametros::testaQrCode()
{
    const QString texto = mQrCode->toPlainText().trimmed();
    if (texto.isEmpty())
        return;
    const QImage img = Geral2::Gera_QRCode(texto);
    if (!img.isNull())
        imgQrCode->setPixmap(QPixmap::fromImage(img));
}

void TfrmParametros::atualizaQr(bool reconstroi)
{
    QList<bool> itens;
    for (QCheckBox* ck : std::as_const(m_itensQr))
        itens << ck->isChecked();
    auto* site = qobject_cast<QLineEdit*>(m_porChave.value(QStringLiteral("G.SITE_CLINICA")));
    auto* email = qobject_cast<QLineEdit*>(m_porChave.value(QStringLiteral("G.EMAIL_CLINICA")));
    const QString msg = checaSiteEmail(itens, site ? site->text() : QString(), email ? email->text() : QString());
    if (!msg.isEmpty()) {
        Dialogos::erro(msg);
        return;
    }
    if (reconstroi && ckUsarConfigQr->isChecked())
        mQrCode->setPlainText(textoQr(itens));
}

void TfrmParametros::trocaTipoAso()
{
    auto* tipo = qobject_cast<QComboBox*>(m_porChave.value(QStringLiteral("G.ASO_TIPO_IMPRESSAO")));
    if (!tipo)
        return;
    const bool grafico = tipo->currentIndex() == 0;
    for (const char* c : { "ASO_NOVO_MODELO_A4", "ASO_PADRAO_A4_NAO_COLUNADO", "TROCAR_QRCODE_POR_LOGO_CLI",
             "TROCAR_ASS_MEDCOOD_P_IMAGEM" }) {
        QWidget* w = m_porChave.value(QStringLiteral("G.") + S(c));
        w->setVisible(grafico);
        if (!grafico && (qstrcmp(c, "ASO_NOVO_MODELO_A4") == 0 || qstrcmp(c, "ASO_PADRAO_A4_NAO_COLUNADO") == 0))
            static_cast<QCheckBox*>(w)->setChecked(false);
    }
    // "Configuração Específico 4" only while "Específico 4" is chosen.
    QTabWidget* aso = m_grupos.value(S("Configuração do ASO"));
    QWidget* aba4 = m_abas.value(S("Configuração Específico 4"));
    for (int i = 0; aso && i < aso->count(); ++i)
        if (aso->widget(i)->isAncestorOf(aba4))
            aso->setTabVisible(i, tipo->currentIndex() == 5);
}

void TfrmParametros::checaMaisDeUm()
{
    auto* mais = qobject_cast<QCheckBox*>(m_porChave.value(QStringLiteral("G.PPRA_MAIS_DE_UM_RESPONSAVEL")));
    const bool varios = mais && mais->isChecked();
    QWidget* memo = m_porChave.value(QStringLiteral("G.PPRA_RESPONSAVEIS"));
    zk::grid::FormBuilder::setFieldVisible(memo, varios);
    auto* form = static_cast<QFormLayout*>(m_abas.value(S("Configurações"))->layout());
    form->setRowVisible(cbEngenheiroSeguranca, !varios);
}

void TfrmParametros::carregaCampos()
{
    m_carregando = true;
    for (Campo* c : std::as_const(m_campos)) {
        QVariant v;
        switch (c->linha) {
        case 'P':
            v = m_p.parametro.value(c->coluna);
            break;
        case 'G':
            v = m_p.geral.value(c->coluna);
            break;
        case 'A':
            v = m_p.anamnese.value(c->coluna);
            break;
        default:
            v = m_p.layout.value(layoutDe(c->linha)).value(c->coluna);
        }
        switch (c->tipo) {
        case Tipo::Check:
            static_cast<QCheckBox*>(c->w)->setChecked(v.toInt() != 0);
            break;
        case Tipo::Texto:
            static_cast<QLineEdit*>(c->w)->setText(v.toString());
            break;
        case Tipo::Senha:
            static_cast<QLineEdit*>(c->w)->clear();
            break;
        case Tipo::Numero:
            static_cast<QSpinBox*>(c->w)->setValue(v.toInt());
            break;
        case Tipo::Memo:
            static_cast<QPlainTextEdit*>(c->w)->setPlainText(v.toString());
            break;
        case Tipo::Data:
            // No date stays blank: a save must not turn it into today.
            static_cast<zk::grid::DateEdit*>(c->w)->setDate(v.toDate());
            break;
        case Tipo::Cidade:
            static_cast<zk::grid::LookupBox*>(c->w)->code()->setText(
                v.toInt() > 0 ? QString::number(v.toInt()) : QString());
            break;
        case Tipo::Opcoes: {
            const int i = c->valores.indexOf(v.toString().trimmed());
            static_cast<QComboBox*>(c->w)->setCurrentIndex(qMax(0, i));
            break;
        }
        }
    }
    ckUsarConfigQr->setChecked(m_p.usarConfiguracaoQr);
    mQrCode->setPlainText(m_p.g(QStringLiteral("QR_CODE_ASO")).toString());
    lRestamQr->setText(restamCaracteres(int(mQrCode->toPlainText().size())));
    for (int i = 0; i < m_itensQr.size(); ++i)
        m_itensQr[i]->setChecked(m_p.itensQr.value(i));
    m_logo = m_p.p(QStringLiteral("LOGOTIPO_EMPRESA")).toByteArray();
    QPixmap px;
    if (!m_logo.isEmpty() && px.loadFromData(m_logo))
        imgLogo->setPixmap(px);
    trocaTipoAso();
    checaMaisDeUm();
    m_carregando = false;
}

void TfrmParametros::coletaCampos()
{
    for (Campo* c : std::as_const(m_campos)) {
        QVariant v;
        switch (c->tipo) {
        case Tipo::Check:
            v = static_cast<QCheckBox*>(c->w)->isChecked() ? 1 : 0;
            break;
        case Tipo::Texto:
            v = static_cast<QLineEdit*>(c->w)->text();
            break;
        case Tipo::Senha:
            m_p.novaSenhaEmail = static_cast<QLineEdit*>(c->w)->text();
            continue;
        case Tipo::Numero:
            v = static_cast<QSpinBox*>(c->w)->value();
            break;
        case Tipo::Memo:
            v = static_cast<QPlainTextEdit*>(c->w)->toPlainText();
            break;
        case Tipo::Data:
            if (const QDate d = static_cast<zk::grid::DateEdit*>(c->w)->date(); d.isValid())
                v = QDateTime(d, QTime(0, 0));
            else
                v = QVariant(QMetaType(QMetaType::QDateTime));
            break;
        case Tipo::Opcoes:
            v = c->valores.value(static_cast<QComboBox*>(c->w)->currentIndex());
            break;
        case Tipo::Cidade: {
            const QString codigo = static_cast<zk::grid::LookupBox*>(c->w)->code()->text().trimmed();
            v = codigo.isEmpty() ? QVariant() : QVariant(codigo.toInt());
            break;
        }
        }
        switch (c->linha) {
        case 'P':
            m_p.parametro.insert(c->coluna, v);
            break;
        case 'G':
            m_p.geral.insert(c->coluna, v);
            break;
        case 'A':
            m_p.anamnese.insert(c->coluna, v);
            break;
        default:
            m_p.layout[layoutDe(c->linha)].insert(c->coluna, v);
        }
    }
    m_p.geral.insert(QStringLiteral("QR_CODE_ASO"), mQrCode->toPlainText());
    m_p.usarConfiguracaoQr = ckUsarConfigQr->isChecked();
    for (int i = 0; i < m_itensQr.size(); ++i)
        m_p.itensQr[i] = m_itensQr.at(i)->isChecked();
    m_p.parametro.insert(QStringLiteral("LOGOTIPO_EMPRESA"), m_logo.isEmpty() ? QVariant() : QVariant(m_logo));
    auto escolha = [this](QComboBox* cb) {
        return m_listasCarregadas.contains(cb) ? std::optional<QString>(cb->currentText()) : std::nullopt;
    };
    m_p.banco = escolha(cbBanco);
    m_p.medicoCoordenador = escolha(cbMedicoPcmso);
    m_p.medicoExaminador = escolha(cbMedicoExaminador);
    m_p.engenheiroSeguranca = escolha(cbEngenheiroSeguranca);
}

void TfrmParametros::ativaPagina(const QString& aba)
{
    QWidget* w = m_abas.value(aba);
    if (!w)
        return;
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(p);
}

QString TfrmParametros::paginaAtual() const
{
    QTabWidget* t = m_raiz;
    QString nome;
    while (t) {
        nome = t->tabText(t->currentIndex());
        QWidget* w = t->currentWidget();
        t = qobject_cast<QTabWidget*>(w);
    }
    return nome;
}

QWidget* TfrmParametros::campo(const QString& chave) const
{
    return m_porChave.value(chave);
}

void TfrmParametros::escondeSecundario()
{
    if (QTabWidget* sec = m_grupos.value(S("Secundário")))
        m_raiz->setTabVisible(m_raiz->indexOf(sec), false);
}

void TfrmParametros::bbGravaClick()
{
    if (!m_carregado) {
        // Saving the empty screen would overwrite every stored parameter.
        Dialogos::erro(S("Os parâmetros não foram carregados; nada foi gravado.\nFeche a tela e abra-a novamente."));
        return;
    }
    // A date box holding no date would save another date than the one shown.
    for (const Campo* c : std::as_const(m_campos))
        if (c->tipo == Tipo::Data && !static_cast<zk::grid::DateEdit*>(c->w)->isAcceptable()) {
            QString rotulo = c->legenda;
            while (rotulo.endsWith(QLatin1Char(':')))
                rotulo.chop(1);
            Dialogos::erro(rotulo + S(": data inválida."));
            ativaPagina(c->aba);
            c->w->setFocus();
            return;
        }
    // A default city without a row would hand new registries a city that
    // does not exist.
    if (cidadePadrao && !cidadePadrao->refresh(true)) {
        ativaPagina(S("Opções do Usuário (1)"));
        cidadePadrao->code()->setFocus();
        return;
    }
    if (m_dm.IdEmpresaSel == 0)
        Dialogos::erro(S("Empresa não configurada"));
    if (m_dm.cliente().id() == 0)
        Dialogos::erro(S("Cliente não configurado"));
    coletaCampos();
    if (const auto erro = valida(m_p)) {
        Dialogos::erro(erro->mensagem);
        ativaPagina(erro->pagina);
        if (QWidget* w = m_porChave.value(QStringLiteral("G.") + erro->campo))
            w->setFocus();
        return;
    }
    try {
        grava(m_dm.dbTolvane(), m_p);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // The colour changes made here are accepted with the save.
    QFile::remove(ModelosCores::arquivoBackup(m_dm.DirMeusDocumentosVelmorawork));
    if (edtSenhaEmail)
        edtSenhaEmail->clear();
    // The environment the save stored is the one the panel and the events
    // take from now on.
    try {
        m_dm.carregaAmbienteeSocial();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    m_dm.IdEmpresaSel = m_p.p(QStringLiteral("EMPRESA_ATUAL")).toInt();
    accept();
}

void TfrmParametros::previewLayout(Layout l, const QString& titulo)
{
    coletaCampos();
    // The positions being edited, stored or not.
    const PreviewLayout f = preview() ? preview() : &LayoutsPreview::mostra;
    f(l, m_p.layout.value(l), titulo);
}

void TfrmParametros::restauraLayout(Layout l)
{
    if (l == Layout::NotaFiscal) {
        const QVariantMap pad = valoresPadrao(l);
        for (auto it = pad.cbegin(); it != pad.cend(); ++it)
            if (it.key() != chave(l))
                if (auto* s = qobject_cast<QSpinBox*>(m_porChave.value(QStringLiteral("N.") + it.key())))
                    s->setValue(it.value().toInt());
        return;
    }
    if (Dialogos::pergunta(S("Atenção"), S("Deseja retornar os valores\ndas linhas e colunas para o original?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        != Dialogos::Botao::Sim)
        return;
    QVariantMap gravada;
    try {
        gravada = ParametrosRegras::restauraLayout(m_dm.dbTolvane(), l);
    } catch (const zk::Error& e) {
        // Rolled back; the row stays as edited.
        Dialogos::erro(e.message());
        return;
    }
    const QChar letra = l == Layout::Cabecalho ? u'C' : u'4';
    for (Campo* c : std::as_const(m_campos))
        if (c->linha == letra && c->tipo == Tipo::Numero)
            static_cast<QSpinBox*>(c->w)->setValue(gravada.value(c->coluna).toInt());
    // The rewritten row is what the save now compares with.
    m_p.layout[l] = gravada;
    m_p.layoutLido[l] = gravada;
}

void TfrmParametros::aplicaModeloCores(int numero)
{
    const bool escolhido = numero >= 1 && numero <= int(ModelosCores::modelos().size());
    if (escolhido && !ModelosCores::aplica(numero, m_dm.DirMeusDocumentosVelmorawork, m_dm.opcoes().pastaPrograma)) {
        Dialogos::erro(S("Não foi possível aplicar o modelo de cores:\n%1")
                           .arg(QDir::toNativeSeparators(Geral::ArquivoModelo(numero, m_dm.opcoes().pastaPrograma))));
        return;
    }
    Dialogos::aviso(S("Cores Aplicadas. Saia de \"Parâmetros\" para visualizar as alterações."));
}

void registraTfrmParametros()
{
    ParametrosRegras::registraPreview(&LayoutsPreview::mostra);
    Telas::registra(QStringLiteral("TfrmParametros"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmParametros(*dm, parent) : nullptr;
    });
}
